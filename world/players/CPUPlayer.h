#pragma once

// A computer player. Its whole turn runs inside its turn start; until it has advisors to play for
// it, the turn ends as soon as the economy of the turn has run.

#include "world/players/Player.h"

class CPUPlayer : public Player
{
public:
    static constexpr const char* ClassNameText = "CPUPlayer";

    // A computer player at the world's "CPU" level (none when the world lacks it).
    explicit CPUPlayer(Character* character);
    CPUPlayer(u32 id, LoadTag tag);

    void StartTurn() override;
    // Repaints and, unless the preference "FastMoves" is set, pauses 500 ms so that a person can
    // follow the computer's moves; then ends the turn.
    void EndTurn() override;
};
