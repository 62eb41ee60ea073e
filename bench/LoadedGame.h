#pragma once

// The game's own data loaded the way the program loads it at start (GameData over the mounted
// archives: the top-level documents, the preferences, then the one world with its documents,
// blueprints and maps), with an object store that knows every class of a saved game, for
// benchmarks of world loading, turns and save images on the game's own maps.

#include "bench/GameArchives.h"

#include <memory>
#include <string>
#include <vector>

class Character;
class DifficultyLevel;
class GameData;
class Map;
class ObjectStore;
class SingleSession;
class World;

class LoadedGame
{
public:
    explicit LoadedGame(GameArchives::Source source = GameArchives::Source::Memory);
    ~LoadedGame();

    // False when the archives or the world did not load.
    bool IsLoaded() const { return loaded; }
    GameArchives& Archives() { return archives; }
    World& GetWorld();
    ObjectStore& Store() { return *store; }
    Map* FindMap(const char* id);

    // The text of every document the load parsed, read again from the archives: the shared and
    // the world's "Data" documents, the world's header, its blueprints and its maps' headers (not
    // their lands, which a new game reads, nor documents that only the screens read). Empty when
    // the game did not load.
    std::vector<std::string> ParsedTexts();

    // A new single-player game on the map with `players` players, the first character of the
    // first nation playing at the first difficulty level that is not the computer's; the random
    // generator is seeded first so that every call plays the same game. Null when it cannot be
    // played.
    SingleSession* NewGame(const char* mapId, int players, unsigned seed);

private:
    GameArchives archives;
    std::unique_ptr<GameData> data;
    std::unique_ptr<ObjectStore> store;
    bool loaded = false;
};
