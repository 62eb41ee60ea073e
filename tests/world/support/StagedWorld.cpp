/*
 * Locates the staged world folder and loads it through GameData, but only when the host file
 * system read the folder whole and it has a Data folder. Otherwise data stays null, IsLoaded
 * reports false, and world() and settings() must not be called.
 */
#include "tests/world/support/StagedWorld.h"

#include "app/GameData.h"
#include "foundation/files/Directory.h"
#include "world/rules/World.h"

#include <cstdlib>

std::filesystem::path StagedWorldFolder()
{
    // The environment variable wins over the build's setting; with neither, the path is empty,
    // which IsStagedWorld rejects.
    if (const char* stage = std::getenv("MARCHFEUD_WORLD_STAGE"))
        return stage;
#ifdef MARCHFEUD_STAGED_WORLD
    return MARCHFEUD_STAGED_WORLD;
#else
    return {};
#endif
}

bool IsStagedWorld(const std::filesystem::path& folder)
{
    return !folder.empty() && std::filesystem::exists(folder / "World.dat");
}

StagedWorld::StagedWorld(const std::filesystem::path& folder) : fileSystem(folder.string().c_str())
{
    if (!fileSystem.IsComplete() || !fileSystem.Root() || !fileSystem.Root()->FindFolder("Data", false))
        return;
    data = std::make_unique<GameData>();
    data->LoadWorldFolder(fileSystem.Root());
}

StagedWorld::~StagedWorld()
{
    data.reset();
}

World& StagedWorld::world()
{
    return data->GetWorld();
}

MemoryInstalledSettings& StagedWorld::settings()
{
    return data->GetSettings();
}
