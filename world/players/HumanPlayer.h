#pragma once

// A person at the device. The turn stays open until the person ends it (or an action does); its
// start saves the game (unless an act at the start already ended it), and while the session's
// debug flag is set it ends at once. An attacked land is defended or given up as the person
// answers the defend dialog.

#include "world/players/Player.h"

class HumanPlayer : public Player
{
public:
    static constexpr const char* ClassNameText = "HumanPlayer";

    HumanPlayer(Character* character, DifficultyLevel* difficulty);
    HumanPlayer(u32 id, LoadTag tag);

    // Asks the person whether to fight for the land the current player attacks. With two people
    // at the device it is handed to the defender first and back to the attacker afterwards.
    u8 Defend(Land* land) override;
    void StartTurn() override;
    void EndTurn() override;
};
