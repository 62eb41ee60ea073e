#pragma once

// A player has left the game; every other player receives one. Nothing beyond Record's is stored.

#include "world/records/PlayerRecord.h"

class VanishRecord : public PlayerRecord
{
public:
    static constexpr const char* ClassNameText = "VanishRecord";

    // The "World" text "VanishRecord", the vanished player's character picture.
    explicit VanishRecord(Player* vanished);
    VanishRecord(u32 id, LoadTag tag);
    ~VanishRecord() override;
};
