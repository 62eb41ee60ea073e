#pragma once

// The card of a AcceptPeaceRecord (record "AcceptPeaceCard"): the sender and how the two stand; a tap opens
// the diplomacy dialog.

#include "app/cards/DiplomacyCard.h"

class AcceptPeaceRecord;

class AcceptPeaceCard : public DiplomacyCard
{
public:
    static constexpr const char* RecordName = "AcceptPeaceCard";

    AcceptPeaceCard(Frame* parent, AcceptPeaceRecord& record);
    ~AcceptPeaceCard() override;
};
