#pragma once

// A declaration of war: the relation becomes the world's war level at the receiver's next turn
// start; until then the old level holds for both. Nothing beyond DiplomacyRecord's is stored.

#include "world/records/DiplomacyRecord.h"

class WarRecord : public DiplomacyRecord
{
public:
    static constexpr const char* ClassNameText = "WarRecord";

    // The world's war level.
    explicit WarRecord(Player* sender);
    WarRecord(u32 id, LoadTag tag);
    ~WarRecord() override;
};
