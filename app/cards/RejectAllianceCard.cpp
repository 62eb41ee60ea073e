/*
 * Builds the reject-alliance card as a DiplomacyCard laid out by its library record
 * "RejectAllianceCard".
 */
#include "app/cards/RejectAllianceCard.h"

#include "world/records/RejectAllianceRecord.h"

RejectAllianceCard::RejectAllianceCard(Frame* parent, RejectAllianceRecord& record)
    : DiplomacyCard(parent, FindCardRecord(RecordName), record)
{
}

RejectAllianceCard::~RejectAllianceCard() = default;
