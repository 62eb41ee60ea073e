#pragma once

// A player's score and the turn on which the player last ended a turn.
// Stored form: i32 score, then u16 turn, little-endian.

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"

class ScoreRecord : public Serializable
{
public:
    ScoreRecord() = default;

    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    // The score, 0 while it is negative; the stored score keeps its sign.
    i32 GetScore() const { return score < 0 ? 0 : score; }
    i32 GetRawScore() const { return score; }
    u16 GetTurn() const { return turn; }
    // Adds the amount; the score stops at the ends of its range instead of wrapping. The amount
    // is taken whole: a count of soldiers above 32767 still counts with its own sign.
    void AddScore(i32 amount);
    // Records the session's turn counter; the session passes it when the player ends a turn.
    void StampTurn(u16 turnCounter) { turn = turnCounter; }

private:
    i32 score = 0;
    u16 turn = 0;
};
