/*
 * A MoneyCard built from the "AcceptDemandCard" library record, showing the record's amount; it
 * adds no behaviour of its own.
 */
#include "app/cards/AcceptDemandCard.h"

#include "world/records/AcceptDemandRecord.h"

AcceptDemandCard::AcceptDemandCard(Frame* parent, AcceptDemandRecord& record)
    : MoneyCard(parent, FindCardRecord(RecordName), record, record.GetAmount())
{
}

AcceptDemandCard::~AcceptDemandCard() = default;
