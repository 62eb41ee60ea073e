/*
 * Only constructors here. The vanished player is the sender, which gives the record its character
 * picture; its text comes from the World table.
 */
#include "world/records/VanishRecord.h"

#include "world/records/WorldText.h"

VanishRecord::VanishRecord(Player* vanished)
    : PlayerRecord(ClassNameText, vanished, WorldText("VanishRecord"))
{
}

VanishRecord::VanishRecord(u32 id, LoadTag tag) : PlayerRecord(id, tag) {}

VanishRecord::~VanishRecord() = default;
