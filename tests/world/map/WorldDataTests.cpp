#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileSystem.h"
#include "tests/world/support/StagedWorld.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <filesystem>

// The game's own world, read headless from its staged files: the reader must take what the map
// generator writes, and every map must load with all its lands on outline regions.
TEST(WorldDataTest, TheGamesMapsAndBlueprintsLoad)
{
    std::filesystem::path root = StagedWorldFolder();
    if (!IsStagedWorld(root))
        GTEST_SKIP() << "the world data is not staged";

    StagedWorld staged(root);
    ASSERT_TRUE(staged.IsLoaded());
    FileSystem& files = staged.files();
    World* world = &staged.world();

    // Every design of the game's data is valid.
    FileList designs;
    files.Root()->FindFolder("Blueprints", false)->FindFiles("Blueprint.dat", designs, true);
    ASSERT_GT(designs.Count(), 0);
    EXPECT_EQ(world->GetBlueprints().Count(),
              designs.Count() < Blueprint::MaxBlueprints ? designs.Count() : Blueprint::MaxBlueprints);
    ASSERT_GT(world->GetMaps().Count(), 0);
    for (Map* map : world->GetMaps())
    {
        SCOPED_TRACE(map->GetId().CStr());
        EXPECT_TRUE(map->RequirementsMet());
        ASSERT_TRUE(map->Load());
        ASSERT_TRUE(map->LoadLands());
        EXPECT_EQ(map->GetLands().Count(), map->GetLandsCount());
        EXPECT_EQ(map->GetOutline()->Count(), map->GetLandsCount());
        u16 fortified = 0;
        for (Land* land : map->GetLands())
        {
            EXPECT_NE(land->GetOutline(), nullptr) << land->GetId().CStr();
            EXPECT_GT(land->GetPopulation(), 0) << land->GetId().CStr();
            EXPECT_FALSE(land->GetGuard().IsEmpty()) << land->GetId().CStr();
            if (land->GetFortress())
            {
                ++fortified;
                EXPECT_EQ(land->GetFortress()->GetIntegrity(), 100);
            }
        }
        EXPECT_GT(fortified, 0);
        EXPECT_NE(map->PickStartLand(nullptr), nullptr);
        map->Unload();
    }
}
