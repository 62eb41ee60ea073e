/*
 * Only constructors here. The refusing player is the sender, and no level is passed.
 */
#include "world/records/RejectPeaceRecord.h"

RejectPeaceRecord::RejectPeaceRecord(Player* sender) : DiplomacyRecord(ClassNameText, sender, nullptr) {}

RejectPeaceRecord::RejectPeaceRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

RejectPeaceRecord::~RejectPeaceRecord() = default;
