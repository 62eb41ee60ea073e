/*
 * Builds the reject-peace card as a DiplomacyCard laid out by its library record
 * "RejectPeaceCard".
 */
#include "app/cards/RejectPeaceCard.h"

#include "world/records/RejectPeaceRecord.h"

RejectPeaceCard::RejectPeaceCard(Frame* parent, RejectPeaceRecord& record)
    : DiplomacyCard(parent, FindCardRecord(RecordName), record)
{
}

RejectPeaceCard::~RejectPeaceCard() = default;
