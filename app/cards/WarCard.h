#pragma once

// The card of a WarRecord (record "WarCard"): the sender and how the two stand; a tap opens
// the diplomacy dialog.

#include "app/cards/DiplomacyCard.h"

class WarRecord;

class WarCard : public DiplomacyCard
{
public:
    static constexpr const char* RecordName = "WarCard";

    WarCard(Frame* parent, WarRecord& record);
    ~WarCard() override;
};
