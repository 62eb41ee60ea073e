#pragma once

// The card of a RejectPeaceRecord (record "RejectPeaceCard"): the sender and how the two stand; a tap opens
// the diplomacy dialog.

#include "app/cards/DiplomacyCard.h"

class RejectPeaceRecord;

class RejectPeaceCard : public DiplomacyCard
{
public:
    static constexpr const char* RecordName = "RejectPeaceCard";

    RejectPeaceCard(Frame* parent, RejectPeaceRecord& record);
    ~RejectPeaceCard() override;
};
