/*
 * Builds the reject-demand card as a MoneyCard from its library record, passing the record's
 * amount to show.
 */
#include "app/cards/RejectDemandCard.h"

#include "world/records/RejectDemandRecord.h"

RejectDemandCard::RejectDemandCard(Frame* parent, RejectDemandRecord& record)
    : MoneyCard(parent, FindCardRecord(RecordName), record, record.GetAmount())
{
}

RejectDemandCard::~RejectDemandCard() = default;
