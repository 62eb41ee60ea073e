/*
 * A DiplomacyCard built from the "BreakupCard" library record, and nothing more.
 */
#include "app/cards/BreakupCard.h"

#include "world/records/BreakupRecord.h"

BreakupCard::BreakupCard(Frame* parent, BreakupRecord& record)
    : DiplomacyCard(parent, FindCardRecord(RecordName), record)
{
}

BreakupCard::~BreakupCard() = default;
