#pragma once

// A player has left the game (record "VanishCard"): the player, and no action.

#include "app/cards/PlayerCard.h"

class VanishRecord;

class VanishCard : public PlayerCard
{
public:
    static constexpr const char* RecordName = "VanishCard";

    VanishCard(Frame* parent, VanishRecord& record);
    ~VanishCard() override;
};
