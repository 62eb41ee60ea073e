#pragma once

// An offer of peace (record "ProposePeaceCard"), answered on the card with the question
// "PeaceConfirm" and the text "PeaceAccepted" (see OfferCard).

#include "app/cards/OfferCard.h"

class ProposePeaceRecord;

class ProposePeaceCard : public OfferCard
{
public:
    static constexpr const char* RecordName = "ProposePeaceCard";

    ProposePeaceCard(Frame* parent, ProposePeaceRecord& record);
    ~ProposePeaceCard() override;
};
