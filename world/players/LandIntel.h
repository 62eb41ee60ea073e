#pragma once

// What a player believes stands in one foreign land, and since which turn.
//
// Stored form (inside its player's links): the land as an object reference, the army in its
// stored form, u8 seenArmy, u16 turn.

#include "foundation/Types.h"
#include "world/military/Army.h"

class InStream;
class Land;
class OutStream;

class LandIntel
{
public:
    // An entry with an empty army from turn 0; seenArmy is set when the land is at this moment
    // the location of its owner (its owner's campaign army stands there).
    explicit LandIntel(Land* land);
    LandIntel(const LandIntel& other);
    LandIntel& operator=(const LandIntel&) = delete;
    virtual ~LandIntel();

    // False when the stream ran short or the army does not fit the world.
    [[nodiscard]] virtual bool Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    // Takes the army and turn unless the entry is newer (turns compared as signed 16-bit values).
    void Update(const Army& newArmy, u16 newTurn);

    Land* GetLand() const { return land; }
    const Army& GetArmy() const { return army; }
    u8 GetSeenArmy() const { return seenArmy; }
    void SetSeenArmy(u8 value) { seenArmy = value; }
    u16 GetTurn() const { return turn; }

private:
    Land* land;
    Army army;
    u8 seenArmy = 0;
    u16 turn = 0;
};
