#pragma once

// The answer to an alliance offer that was accepted: the relation was set to the world's alliance
// level when the offer was accepted, and is set to it again at the first sender's next turn
// start. Nothing beyond DiplomacyRecord's is stored.

#include "world/records/DiplomacyRecord.h"

class AcceptAllianceRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "AcceptAllianceRecord";

    // The world's alliance level; the sender is the player who accepted.
    explicit AcceptAllianceRecord(Player* sender);
    AcceptAllianceRecord(u32 id, LoadTag tag);
    ~AcceptAllianceRecord() override;
};
