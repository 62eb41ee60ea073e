#pragma once

// The card of a RejectAllianceRecord (record "RejectAllianceCard"): the sender and how the two stand; a tap
// opens the diplomacy dialog.

#include "app/cards/DiplomacyCard.h"

class RejectAllianceRecord;

class RejectAllianceCard : public DiplomacyCard
{
public:
    static constexpr const char* RecordName = "RejectAllianceCard";

    RejectAllianceCard(Frame* parent, RejectAllianceRecord& record);
    ~RejectAllianceCard() override;
};
