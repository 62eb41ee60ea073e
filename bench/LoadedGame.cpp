/*
 * Loads the game in steps, and each step returns early on failure, which leaves loaded false. The
 * steps are: the archives are mounted, GameData loads the shared documents and world 0, then an
 * object store gets the classes GameLoader registers. FindMap and ParsedTexts check loaded, and
 * NewGame checks it through FindMap; GetWorld and Store do not. The destructor deletes any current
 * session first, then the store, then the data.
 */
#include "bench/LoadedGame.h"

#include "app/GameData.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Map.h"
#include "world/people/Nation.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/session/SingleSession.h"
#include "world/startup/GameLoader.h"

#include <cstdlib>

LoadedGame::LoadedGame(GameArchives::Source source) : archives(source)
{
    if (!archives.IsMounted())
        return;
    data = std::make_unique<GameData>();
    if (!data->LoadShared(archives.Files().Root()) || !data->LoadWorld(0))
        return;
    store = std::make_unique<ObjectStore>();
    // True only when the world is usable and class registration succeeded.
    loaded = data->GetWorld().IsUsable() && GameLoader::RegisterClasses(*store);
}

LoadedGame::~LoadedGame()
{
    delete Session::Current();
    store.reset();
    data.reset();
}

World& LoadedGame::GetWorld()
{
    return data->GetWorld();
}

Map* LoadedGame::FindMap(const char* id)
{
    return loaded ? GetWorld().FindMap(id) : nullptr;
}

std::vector<std::string> LoadedGame::ParsedTexts()
{
    if (!loaded)
        return {};
    FileList files;
    Directory* root = archives.Files().Root();
    GameLoader& loader = data->Loader();
    // A document the loader names but the archive root lacks is skipped.
    for (u16 i = 0; i < loader.DocumentCount(); i++)
        if (FileEntry* file = root->FindFile(loader.DocumentPath(i), false))
            (void)files.Append(file);
    Directory* folder = data->Info()->GetFolder();
    if (FileEntry* header = folder->FindFile("World.dat", false))
        (void)files.Append(header);
    World::CollectFiles(folder->FindFolder("Blueprints", false), "Blueprint.dat", files);
    World::CollectFiles(folder->FindFolder("Maps", false), "Map.dat", files);
    return GameArchives::TextsOf(files);
}

SingleSession* LoadedGame::NewGame(const char* mapId, int players, unsigned seed)
{
    Map* map = FindMap(mapId);
    if (!map)
        return nullptr;
    World& world = GetWorld();
    DifficultyLevel* level = nullptr;
    // Takes the first level in list order whose key is not "CPU".
    for (DifficultyLevel* candidate : world.GetDifficultyLevels())
        if (!level && !candidate->GetKey().Equals("CPU"))
            level = candidate;
    if (!level || world.GetNations().Count() == 0)
        return nullptr;
    Character* character = world.GetNations().At(0)->GetCharacters().At(0);
    data->GetSettings().SetInteger("PlayersNumber", players);
    // Seeded right before the session is made, so the same seed gives the same game.
    std::srand(seed);
    auto* session = new SingleSession(map, character, level);
    // An unusable session is deleted here, and the caller gets null.
    if (!session->IsUsable())
    {
        delete session;
        return nullptr;
    }
    return session;
}
