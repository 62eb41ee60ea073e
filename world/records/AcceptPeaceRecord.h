#pragma once

// The answer to a peace offer that was accepted: the relation was set to the level "Hostile"
// when the offer was accepted, and is set to it again at the first sender's next turn start.
// Nothing beyond DiplomacyRecord's is stored.

#include "world/records/DiplomacyRecord.h"

class AcceptPeaceRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "AcceptPeaceRecord";

    // The level "Hostile" of the current world; the sender is the player who accepted.
    explicit AcceptPeaceRecord(Player* sender);
    AcceptPeaceRecord(u32 id, LoadTag tag);
    ~AcceptPeaceRecord() override;
};
