/*
 * Runs full sessions headless on every map of the staged world, checking invariants as they play
 * and that a saved game reloads and saves again to identical bytes; the test is skipped when the
 * world data is not staged. The ObjectStore needs its classes registered before saving, and each
 * session is reached and deleted through Session::Current.
 */
#include "foundation/files/Directory.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/HeadlessDriver.h"
#include "tests/world/support/StagedWorld.h"
#include "tools/soak/SessionChecks.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Nation.h"
#include "world/rules/World.h"
#include "world/session/SingleSession.h"
#include "world/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Sessions on every map of the game's own world, read headless from its staged files: as many
// players as the map allows play 30 rounds keeping the invariants, and the image of the game saves,
// loads and saves again to the same bytes.
TEST(GameWorldRunTest, SessionsRunOnTheGamesMaps)
{
    std::filesystem::path root = StagedWorldFolder();
    if (!IsStagedWorld(root))
        GTEST_SKIP() << "the world data is not staged";

    StagedWorld staged(root);
    ASSERT_TRUE(staged.IsLoaded());
    World* world = &staged.world();
    ASSERT_TRUE(world->IsUsable()) << world->GetLoadError().CStr();
    MemoryInstalledSettings& settings = staged.settings();
    settings.SetBoolean("FastMoves", true);
    auto store = std::make_unique<ObjectStore>();
    ASSERT_TRUE(GameLoader::RegisterClasses(*store));

    // Takes the first difficulty level whose key is not CPU.
    DifficultyLevel* level = nullptr;
    for (DifficultyLevel* candidate : world->GetDifficultyLevels())
        if (!level && !candidate->GetKey().Equals("CPU"))
            level = candidate;
    ASSERT_NE(level, nullptr);
    ASSERT_GT(world->GetNations().Count(), 0);
    Character* character = world->GetNations().At(0)->GetCharacters().At(0);
    ASSERT_NE(character, nullptr);

    ASSERT_GT(world->GetMaps().Count(), 0);
    for (Map* map : world->GetMaps())
    {
        SCOPED_TRACE(map->GetId().CStr());
        // Reseeding for each map keeps each map's run independent of the maps before it.
        std::srand(8);
        settings.SetInteger("PlayersNumber", map->GetMaxPlayers());
        // Not deleted here: the session is deleted later through Session::Current.
        auto* session = new SingleSession(map, character, level);
        ASSERT_TRUE(session->IsUsable());
        EXPECT_GE(session->PlayerCount(), 2);
        HeadlessDriver driver;
        session->Start();
        std::vector<std::string> broken;
        ASSERT_TRUE(driver.Run(30,
                               [&](Session& running)
                               {
                                   for (const std::string& line : CheckInvariants(running))
                                       broken.push_back(line);
                               }));
        // The message, and with it broken.front(), is only built when the check fails, and then
        // broken holds at least one line.
        EXPECT_TRUE(broken.empty()) << broken.front();
        EXPECT_EQ(driver.Violations(), 0u);

        MemoryStream first;
        ASSERT_TRUE(store->Save(first));
        // Deleting the session must remove every object from the store before the saved bytes are
        // loaded back.
        delete Session::Current();
        EXPECT_EQ(store->ObjectCount(), 0u);
        first.Rewind();
        ASSERT_TRUE(store->Load(first));
        MemoryStream second;
        ASSERT_TRUE(store->Save(second));
        ASSERT_EQ(first.Size(), second.Size());
        // The reloaded game, saved again, must give exactly the first save's bytes.
        EXPECT_EQ(0, std::memcmp(first.Data(), second.Data(), first.Size()));
        // Deletes the session loaded from the stream.
        delete Session::Current();
        EXPECT_EQ(store->ObjectCount(), 0u);
    }
    store.reset();
}
