#pragma once

// A battle for the unit tests: a battle map of the land (by default an open land of plain ground,
// 12 x 12) and a battle of two empty sides, into which the test puts its units one by one, each on
// the cell it names. The units belong to their sides; everything is torn down in reverse order.

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "tests/battle/support/FieldFixture.h"

#include <memory>

class Skirmish
{
public:
    // With `land` null an open land without scenery.
    explicit Skirmish(FieldFixture& fixture, Land* land = nullptr);
    ~Skirmish();

    BattleMap& map() { return *field; }
    Battle& battle() { return *fight; }
    BattleSide* invaders() { return fight->GetInvaderSide(); }
    BattleSide* defenders() { return fight->GetDefenderSide(); }

    // A unit of the type for the side, standing on (x, y) facing that way; not placed when x is
    // negative. The test fails when the cell does not take it.
    BattleUnit* Add(BattleSide* side, const char* type, u16 soldiers, i32 x = -1, i32 y = 0, u32 facing = 0);
    // Ticks the battle n times (started and unpaused first).
    void Run(u32 ticks);

private:
    FieldFixture& fixture;
    std::unique_ptr<BattleMap> field;
    std::unique_ptr<Battle> fight;
};
