#pragma once

// The card of a AcceptAllianceRecord (record "AcceptAllianceCard"): the sender and how the two stand; a tap
// opens the diplomacy dialog.

#include "app/cards/DiplomacyCard.h"

class AcceptAllianceRecord;

class AcceptAllianceCard : public DiplomacyCard
{
public:
    static constexpr const char* RecordName = "AcceptAllianceCard";

    AcceptAllianceCard(Frame* parent, AcceptAllianceRecord& record);
    ~AcceptAllianceCard() override;
};
