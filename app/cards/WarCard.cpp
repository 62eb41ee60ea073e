/*
 * Builds the war card as a DiplomacyCard from its "WarCard" record.
 */
#include "app/cards/WarCard.h"

#include "world/records/WarRecord.h"

WarCard::WarCard(Frame* parent, WarRecord& record) : DiplomacyCard(parent, FindCardRecord(RecordName), record)
{
}

WarCard::~WarCard() = default;
