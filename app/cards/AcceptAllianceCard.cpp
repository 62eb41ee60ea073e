/*
 * A DiplomacyCard built from the "AcceptAllianceCard" library record; it adds no behaviour of its
 * own.
 */
#include "app/cards/AcceptAllianceCard.h"

#include "world/records/AcceptAllianceRecord.h"

AcceptAllianceCard::AcceptAllianceCard(Frame* parent, AcceptAllianceRecord& record)
    : DiplomacyCard(parent, FindCardRecord(RecordName), record)
{
}

AcceptAllianceCard::~AcceptAllianceCard() = default;
