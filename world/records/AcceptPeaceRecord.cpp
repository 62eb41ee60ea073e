/*
 * Makes the accepted-peace answer carrying the world's "Hostile" level, or none when the world
 * lacks it.
 */
#include "world/records/AcceptPeaceRecord.h"

AcceptPeaceRecord::AcceptPeaceRecord(Player* sender)
    : DiplomacyRecord(ClassNameText, sender, FindLevel("Hostile"))
{
}

AcceptPeaceRecord::AcceptPeaceRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

AcceptPeaceRecord::~AcceptPeaceRecord() = default;
