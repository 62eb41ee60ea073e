/*
 * Sets up a battle map and a two-sided battle for one test, places units one at a time and runs
 * ticks.
 */
#include "tests/battle/support/Skirmish.h"

#include <gtest/gtest.h>

Skirmish::Skirmish(FieldFixture& fixture, Land* land) : fixture(fixture)
{
    // Without a land, the fixture builds and owns an open land naming scenery None.
    field = std::make_unique<BattleMap>(land ? land : fixture.OpenLand("None"));
    fight = std::make_unique<Battle>(new BattleSide, new BattleSide);
}

Skirmish::~Skirmish()
{
    // The battle goes before the map it fights on.
    fight.reset();
    field.reset();
}

BattleUnit* Skirmish::Add(BattleSide* side, const char* type, u16 soldiers, i32 x, i32 y, u32 facing)
{
    auto* unit = new BattleUnit(side, fixture.Type(type), soldiers);
    side->Enlist(unit);
    if (x >= 0)
    {
        EXPECT_TRUE(unit->Occupy(x, y, facing)) << type << " at " << x << "," << y;
    }
    return unit;
}

void Skirmish::Run(u32 ticks)
{
    // Start runs even when ticks is zero.
    fight->Start();
    for (u32 i = 0; i < ticks; i++)
        fight->Tick();
}
