#pragma once

// The card of a AcceptDemandRecord (record "AcceptDemandCard"): the sender, how the two stand and the amount;
// a tap opens the diplomacy dialog.

#include "app/cards/MoneyCard.h"

class AcceptDemandRecord;

class AcceptDemandCard : public MoneyCard
{
public:
    static constexpr const char* RecordName = "AcceptDemandCard";

    AcceptDemandCard(Frame* parent, AcceptDemandRecord& record);
    ~AcceptDemandCard() override;
};
