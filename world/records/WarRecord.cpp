/*
 * Only constructors here. The level passed on is the one FindLevel gives for "War".
 */
#include "world/records/WarRecord.h"

WarRecord::WarRecord(Player* sender) : DiplomacyRecord(ClassNameText, sender, FindLevel("War")) {}

WarRecord::WarRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

WarRecord::~WarRecord() = default;
