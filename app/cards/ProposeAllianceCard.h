#pragma once

// An offer of alliance (record "ProposeAllianceCard"), answered on the card with the question
// "AllianceConfirm" and the text "AllianceAccepted" (see OfferCard). An oath binds to one ruler:
// while the player has an ally (the sender too, when two offers crossed) the notice is
// "CantAllyTwice", while the sender has one "SenderAllied".

#include "app/cards/OfferCard.h"

class ProposeAllianceRecord;

class ProposeAllianceCard : public OfferCard
{
public:
    static constexpr const char* RecordName = "ProposeAllianceCard";

    ProposeAllianceCard(Frame* parent, ProposeAllianceRecord& record);
    ~ProposeAllianceCard() override;

protected:
    const char* Refusal(Player& receiver) const override;
};
