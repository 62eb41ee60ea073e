/*
 * Makes the accepted-alliance answer carrying the world's "Alliance" level; a loaded one gets its
 * level back in DiplomacyRecord::Load.
 */
#include "world/records/AcceptAllianceRecord.h"

AcceptAllianceRecord::AcceptAllianceRecord(Player* sender)
    : DiplomacyRecord(ClassNameText, sender, FindLevel("Alliance"))
{
}

AcceptAllianceRecord::AcceptAllianceRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

AcceptAllianceRecord::~AcceptAllianceRecord() = default;
