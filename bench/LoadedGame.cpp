#include "bench/LoadedGame.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "tests/world/support/GameData.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Nation.h"
#include "world/records/Record.h"
#include "world/rules/World.h"
#include "world/session/SingleSession.h"

#include <cstdlib>

LoadedGame::LoadedGame(GameArchives::Source source) : archives(source)
{
    if (!archives.IsMounted())
        return;
    Directory* root = archives.Files().Root();
    FileList worlds;
    World::CollectFiles(root->FindFolder("Worlds", false), "World.dat", worlds);
    if (worlds.Count() == 0)
        return;
    data = std::make_unique<GameData>();
    data->AddDocuments(root->FindFolder("Data", false));
    if (!data->ApplyPreferences())
        return;
    data->LoadWorld(worlds.At(0));
    store = std::make_unique<ObjectStore>();
    loaded = data->world().IsUsable() && Session::RegisterClasses(*store) && Record::RegisterClasses(*store) &&
             store->AddClass(new PersistentClassOf<Land>("Land")) &&
             store->AddClass(new PersistentClassOf<Fortress>("Fortress"));
}

LoadedGame::~LoadedGame()
{
    delete Session::Current();
    store.reset();
    data.reset();
}

World& LoadedGame::GetWorld()
{
    return data->world();
}

Map* LoadedGame::FindMap(const char* id)
{
    return loaded ? GetWorld().FindMap(id) : nullptr;
}

SingleSession* LoadedGame::NewGame(const char* mapId, int players, unsigned seed)
{
    Map* map = FindMap(mapId);
    if (!map)
        return nullptr;
    World& world = GetWorld();
    DifficultyLevel* level = nullptr;
    for (DifficultyLevel* candidate : world.GetDifficultyLevels())
        if (!level && !candidate->GetKey().Equals("CPU"))
            level = candidate;
    if (!level || world.GetNations().Count() == 0)
        return nullptr;
    Character* character = world.GetNations().At(0)->GetCharacters().At(0);
    data->settings().SetInteger("PlayersNumber", players);
    std::srand(seed);
    auto* session = new SingleSession(map, character, level);
    if (!session->IsUsable())
    {
        delete session;
        return nullptr;
    }
    return session;
}
