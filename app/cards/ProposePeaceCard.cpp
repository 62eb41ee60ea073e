/*
 * A peace offer card: an OfferCard given the peace question and the acceptance text, with no
 * refusal of its own.
 */
#include "app/cards/ProposePeaceCard.h"

#include "world/records/ProposePeaceRecord.h"

ProposePeaceCard::ProposePeaceCard(Frame* parent, ProposePeaceRecord& record)
    : OfferCard(parent, RecordName, record, "PeaceConfirm", "PeaceAccepted")
{
}

ProposePeaceCard::~ProposePeaceCard() = default;
