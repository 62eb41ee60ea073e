/*
 * Only constructors here. The refusing player is the sender, and no level is passed because a
 * refusal changes nothing.
 */
#include "world/records/RejectAllianceRecord.h"

RejectAllianceRecord::RejectAllianceRecord(Player* sender) : DiplomacyRecord(ClassNameText, sender, nullptr)
{
}

RejectAllianceRecord::RejectAllianceRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

RejectAllianceRecord::~RejectAllianceRecord() = default;
