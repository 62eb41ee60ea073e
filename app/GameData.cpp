/*
 * Builds the game's data without screens: the constructor makes every supporting object, and the
 * load methods drive GameStartup through its steps, either over mounted archives or over one
 * world's folder.
 */
#include "app/GameData.h"

#include "app/GameStartup.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/startup/GameLoader.h"

GameData::GameData(StartupLog* log)
    : registry(std::make_unique<HeapDataBlockRegistry>()),
      settings(std::make_unique<MemoryInstalledSettings>()), library(std::make_unique<Library>()),
      texts(std::make_unique<TextTable>()), startup(std::make_unique<GameStartup>(*library, *texts, log))
{
}

// Resets the members explicitly so that the start-up goes first, since it was built over
// references to the Library and the text table. The header, made by LoadWorldFolder, goes next.
GameData::~GameData()
{
    startup.reset();
    header.reset();
    texts.reset();
    library.reset();
    settings.reset();
    registry.reset();
}

GameLoader& GameData::Loader()
{
    return startup->Loader();
}

bool GameData::LoadArchives(Directory* programFolder, u16 worldIndex)
{
    // The address of the one pointer serves as a one-element array of folders.
    if (!startup->MountArchives(&programFolder, 1))
        return false;
    (void)startup->LoadShared();
    return LoadWorld(worldIndex);
}

bool GameData::LoadShared(Directory* root)
{
    startup->UseFiles(root);
    return startup->LoadShared();
}

bool GameData::LoadWorld(u16 worldIndex)
{
    // Worlds are collected only while none are known, so repeated loads reuse the list.
    if (Loader().WorldCount() == 0)
        startup->CollectWorlds();
    // Set before the load, so Info() names the chosen world even when the load then answers false.
    loaded = Loader().WorldAt(worldIndex);
    if (!startup->LoadWorld(worldIndex, nullptr))
        return false;
    startup->Localize();
    return true;
}

void GameData::LoadWorldFolder(Directory* folder)
{
    // A null folder gives a header with no folder and no file.
    header = std::make_unique<WorldInfo>(folder, folder ? folder->FindFile("World.dat", false) : nullptr);
    loaded = header.get();
    startup->UseFiles(folder);
    startup->AddWorldData(*loaded);
    startup->BuildWorld(*loaded, nullptr);
    startup->Localize();
}

World& GameData::GetWorld()
{
    return *Loader().GetWorld();
}

const char* GameData::DocumentOf(const Node* record) const
{
    const char* path = startup->Loader().SourceOf(record);
    return path ? path : "?";
}
