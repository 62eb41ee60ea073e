#pragma once

// The game without its screens: the data loaded by the program's own start-up (GameStartup over
// GameLoader), with what the application would otherwise provide around it: a block registry, a
// preference store in memory, the Library and the text table. The tools that play or fight without
// a screen (battlesim, soak), the benchmarks, the fuzz targets and the tests stand on it; the
// world's hooks (resources, battle runner, screens) are installed by whoever needs them. The steps
// that fill a graphics manager, sound system or style manager do so when the caller made one.
//
// Everything is torn down in reverse order, so that no framework buffer outlives the object.

#include "foundation/Types.h"

#include <memory>

class Directory;
class GameLoader;
class GameStartup;
class HeapDataBlockRegistry;
class Library;
class MemoryInstalledSettings;
class Node;
class StartupLog;
class TextTable;
class World;
class WorldInfo;

class GameData
{
public:
    // Installs a preference store and a block registry and makes the Library, the text table and
    // the start-up; nothing is read. The data's problems go to the log (stderr without one), which
    // must outlive the object.
    explicit GameData(StartupLog* log = nullptr);
    ~GameData();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The program's start-up over the archives of the folder, loading the world found at that
    // place in the list. False when no archive mounted or there is no such world.
    bool LoadArchives(Directory* programFolder, u16 worldIndex);
    // The same in two halves, for callers that put the application's own steps between them (as
    // the program does): the shared steps over a tree the caller mounted (false when the design
    // ratio is refused); then the world found at that place and the string tables (the worlds are
    // collected once; false when there is no such world).
    bool LoadShared(Directory* root);
    bool LoadWorld(u16 worldIndex);
    // One world's folder on its own (a staged world: "World.dat" at its root): its documents, the
    // World with its blueprints and maps, then the string tables.
    void LoadWorldFolder(Directory* folder);

    GameStartup& Startup() { return *startup; }
    GameLoader& Loader();
    // The World; only after a load that answered true (or LoadWorldFolder).
    World& GetWorld();
    // The header of the loaded world; null before a world is loaded.
    WorldInfo* Info() const { return loaded; }
    Library& GetLibrary() { return *library; }
    TextTable& Texts() { return *texts; }
    MemoryInstalledSettings& GetSettings() { return *settings; }

    // The path of the loaded document of which the record is a top-level entry; "?" for none.
    const char* DocumentOf(const Node* record) const;

private:
    std::unique_ptr<HeapDataBlockRegistry> registry;
    std::unique_ptr<MemoryInstalledSettings> settings;
    std::unique_ptr<Library> library;
    std::unique_ptr<TextTable> texts;
    std::unique_ptr<WorldInfo> header;
    std::unique_ptr<GameStartup> startup;
    WorldInfo* loaded = nullptr;
};
