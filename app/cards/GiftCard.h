#pragma once

// The card of a GiftRecord (record "GiftCard"): the sender, how the two stand and the amount;
// a tap opens the diplomacy dialog.

#include "app/cards/MoneyCard.h"

class GiftRecord;

class GiftCard : public MoneyCard
{
public:
    static constexpr const char* RecordName = "GiftCard";

    GiftCard(Frame* parent, GiftRecord& record);
    ~GiftCard() override;
};
