/*
 * Makes the broken-friendship record, carrying the world's "Friendly" level.
 */
#include "world/records/BreakupRecord.h"

BreakupRecord::BreakupRecord(Player* sender) : DiplomacyRecord(ClassNameText, sender, FindLevel("Friendly"))
{
}

BreakupRecord::BreakupRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

BreakupRecord::~BreakupRecord() = default;
