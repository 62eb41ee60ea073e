/*
 * Makes a gift's card from the shared record "GiftCard" and hands the gift's amount to the money
 * card it is built on.
 */
#include "app/cards/GiftCard.h"

#include "world/records/GiftRecord.h"

GiftCard::GiftCard(Frame* parent, GiftRecord& record)
    : MoneyCard(parent, FindCardRecord(RecordName), record, record.GetAmount())
{
}

GiftCard::~GiftCard() = default;
