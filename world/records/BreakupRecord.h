#pragma once

// The end of a friendship: the relation falls back to the level "Friendly" at the receiver's
// next turn start. Nothing beyond DiplomacyRecord's is stored.

#include "world/records/DiplomacyRecord.h"

class BreakupRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "BreakupRecord";

    // The level "Friendly" of the current world (none when it lacks one).
    explicit BreakupRecord(Player* sender);
    BreakupRecord(u32 id, LoadTag tag);
    ~BreakupRecord() override;
};
