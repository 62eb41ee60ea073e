/*
 * Owns the services the application would otherwise provide, plus the GameLoader that reads the
 * game's data, and hands the loaded world to tests. The constructor makes the registry, the
 * preference store, the Library and the text table, then the loader bound to the Library and the
 * table. Data comes in one of three ways: through LoadArchives, through LoadShared followed by
 * LoadWorld, or through LoadWorldFolder for one staged world. Each path ends with BuildWorld and
 * Localize. `loaded` points either into the loader's world list or at the owned `header`.
 */
#include "tests/world/support/GameData.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/startup/GameLoader.h"

// Members are built in declaration order, so `lib` and `table` exist before the loader that keeps
// references to them.
GameData::GameData()
    : registry(std::make_unique<HeapDataBlockRegistry>()), store(std::make_unique<MemoryInstalledSettings>()),
      lib(std::make_unique<Library>()), table(std::make_unique<TextTable>()),
      load(std::make_unique<GameLoader>(*lib, *table))
{
}

GameData::~GameData()
{
    // The loader goes first because it refers to the Library and the text table.
    load.reset();
    header.reset();
    table.reset();
    lib.reset();
    store.reset();
    registry.reset();
}

bool GameData::LoadArchives(Directory* programFolder, unsigned worldIndex)
{
    if (!load->MountArchives(programFolder))
        return false;
    (void)LoadShared(load->Root());
    return LoadWorld(worldIndex);
}

bool GameData::LoadShared(Directory* root)
{
    load->UseFiles(root);
    load->LoadDocuments();
    return load->ApplyPreferences();
}

bool GameData::LoadWorld(unsigned worldIndex)
{
    // A count of zero means the worlds are not collected yet, so they are collected on the first
    // call only.
    if (load->WorldCount() == 0)
        load->CollectWorlds();
    // The index is checked before the cast: asking for index 3 of 2 worlds gives null, and the
    // method returns false.
    loaded = worldIndex < load->WorldCount() ? load->WorldAt(static_cast<u16>(worldIndex)) : nullptr;
    if (!loaded)
        return false;
    load->AddWorldDocuments(*loaded);
    load->BuildWorld(*loaded, nullptr);
    load->Localize();
    return true;
}

void GameData::LoadWorldFolder(Directory* folder)
{
    load->UseFiles(folder);
    // Replacing `header` frees the previous WorldInfo, and `loaded` is repointed on the next line.
    // A null folder passes no file.
    header = std::make_unique<WorldInfo>(folder, folder ? folder->FindFile("World.dat", false) : nullptr);
    loaded = header.get();
    load->AddWorldDocuments(*loaded);
    load->BuildWorld(*loaded, nullptr);
    load->Localize();
}

World& GameData::world()
{
    // Call this only after a load has built a world, because the pointer is dereferenced
    // unchecked.
    return *load->GetWorld();
}

std::string GameData::DocumentOf(const Node* record) const
{
    const char* path = load->SourceOf(record);
    return path ? path : "?";
}
