#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "tests/world/support/GameData.h"
#include "tests/world/support/HostFiles.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
// The staged world of the game's data, with the outline files and lands documents that the map
// generator made for it; empty when the data has not been built.
std::filesystem::path StagedWorld()
{
    if (const char* stage = std::getenv("MARCHFEUD_WORLD_STAGE"))
        return stage;
#ifdef MARCHFEUD_STAGED_WORLD
    return MARCHFEUD_STAGED_WORLD;
#else
    return {};
#endif
}
} // namespace

// The game's own world, read headless from its staged files: the reader must take what the map
// generator writes, and every map must load with all its lands on outline regions.
TEST(WorldDataTest, TheGamesMapsAndBlueprintsLoad)
{
    std::filesystem::path root = StagedWorld();
    if (root.empty() || !std::filesystem::exists(root / "World.dat"))
        GTEST_SKIP() << "the world data is not staged";

    MemoryFileSystem files;
    ASSERT_TRUE(CopyHostTree(root, files));
    ASSERT_NE(files.Root()->FindFolder("Data", false), nullptr);
    auto data = std::make_unique<GameData>();
    data->LoadWorld(files.Root()->FindFile("World.dat", false));
    World* world = &data->world();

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
    data.reset();
}
