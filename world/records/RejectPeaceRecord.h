#pragma once

// The answer to a peace offer that was refused, or left unanswered until the receiver's turn ended.
// It changes nothing. Nothing beyond DiplomacyRecord's is stored.

#include "world/records/DiplomacyRecord.h"

class RejectPeaceRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "RejectPeaceRecord";

    // The sender is the player who refused.
    explicit RejectPeaceRecord(Player* sender);
    RejectPeaceRecord(u32 id, LoadTag tag);
    ~RejectPeaceRecord() override;
};
