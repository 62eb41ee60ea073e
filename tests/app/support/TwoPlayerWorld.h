#pragma once

// A small world of a test's own records, over the user interface's harness, with a test session of
// two players: Anna of the North at her turn, Carl of the South (so the records must hold the
// characters "North.Anna" and "South.Carl" and the difficulty "Easy"). The fixtures that stand on it
// (the panels' world, the controls' fixture) set up their icons and style first and then make the
// world; its end deletes the session, the lands and the world in that order. No test framework.

#include "app/GameResources.h"
#include "foundation/containers/ObjectList.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/map/Land.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <memory>

class UiHarness;

class TwoPlayerWorld
{
public:
    TwoPlayerWorld() = default;
    ~TwoPlayerWorld();

    TwoPlayerWorld(const TwoPlayerWorld&) = delete;
    TwoPlayerWorld& operator=(const TwoPlayerWorld&) = delete;

    // Installs the world's resources, loads the records into the harness (which must outlive this
    // object) and makes the world and the session.
    void MakeWorld(UiHarness& harness, const char* records);
    // A land of the world made from its record text ("Name { Nation(North); }"); the world owns it.
    Land* MakeLand(const char* record);

    GameResources resources;
    std::unique_ptr<WorldInfo> info;
    std::unique_ptr<World> world;
    std::unique_ptr<TestSession> session;
    Player* anna = nullptr;
    Player* carl = nullptr;

private:
    UiHarness* recordsHarness = nullptr;
    ObjectList<Land> lands;
};
