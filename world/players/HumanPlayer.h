#pragma once

// A person at the device. The turn stays open until the person ends it (or an action does); its
// start saves the game, and while the session's debug flag is set it ends at once.

#include "world/players/Player.h"

class HumanPlayer : public Player
{
public:
    static constexpr const char* ClassNameText = "HumanPlayer";

    HumanPlayer(Character* character, DifficultyLevel* difficulty);
    HumanPlayer(u32 id, LoadTag tag);

    void StartTurn() override;
    void EndTurn() override;
};
