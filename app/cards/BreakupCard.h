#pragma once

// The card of a BreakupRecord (record "BreakupCard"): the sender and how the two stand; a tap opens
// the diplomacy dialog.

#include "app/cards/DiplomacyCard.h"

class BreakupRecord;

class BreakupCard : public DiplomacyCard
{
public:
    static constexpr const char* RecordName = "BreakupCard";

    BreakupCard(Frame* parent, BreakupRecord& record);
    ~BreakupCard() override;
};
