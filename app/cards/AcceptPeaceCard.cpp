/*
 * A DiplomacyCard built from the "AcceptPeaceCard" library record; it adds no behaviour of its
 * own.
 */
#include "app/cards/AcceptPeaceCard.h"

#include "world/records/AcceptPeaceRecord.h"

AcceptPeaceCard::AcceptPeaceCard(Frame* parent, AcceptPeaceRecord& record)
    : DiplomacyCard(parent, FindCardRecord(RecordName), record)
{
}

AcceptPeaceCard::~AcceptPeaceCard() = default;
