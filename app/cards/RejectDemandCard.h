#pragma once

// The card of a RejectDemandRecord (record "RejectDemandCard"): the sender, how the two stand and the amount;
// a tap opens the diplomacy dialog.

#include "app/cards/MoneyCard.h"

class RejectDemandRecord;

class RejectDemandCard : public MoneyCard
{
public:
    static constexpr const char* RecordName = "RejectDemandCard";

    RejectDemandCard(Frame* parent, RejectDemandRecord& record);
    ~RejectDemandCard() override;
};
