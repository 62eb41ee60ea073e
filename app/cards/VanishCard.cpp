/*
 * Builds the vanish card as a PlayerCard laid out by its "VanishCard" record.
 */
#include "app/cards/VanishCard.h"

#include "world/records/VanishRecord.h"

VanishCard::VanishCard(Frame* parent, VanishRecord& record)
    : PlayerCard(parent, FindCardRecord(RecordName), record)
{
}

VanishCard::~VanishCard() = default;
