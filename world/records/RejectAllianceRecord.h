#pragma once

// The answer to an alliance offer that was refused, or left unanswered until the receiver's turn
// ended. It changes nothing. Nothing beyond DiplomacyRecord's is stored.

#include "world/records/DiplomacyRecord.h"

class RejectAllianceRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "RejectAllianceRecord";

    // The sender is the player who refused.
    explicit RejectAllianceRecord(Player* sender);
    RejectAllianceRecord(u32 id, LoadTag tag);
    ~RejectAllianceRecord() override;
};
