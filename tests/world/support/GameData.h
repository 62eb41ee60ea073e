#pragma once

// The game's data loaded by the program's own loader (GameLoader), with what the application
// would otherwise provide: a block registry, a preference store, the Library and the text table.
// Tests read the loaded world, the documents and the loader's warnings through it.
//
// Everything is torn down in reverse order, so that no framework buffer outlives the object.

#include <memory>
#include <string>

class Directory;
class GameLoader;
class HeapDataBlockRegistry;
class Library;
class MemoryInstalledSettings;
class Node;
class TextTable;
class World;
class WorldInfo;

class GameData
{
public:
    // Installs a preference store and a block registry and makes the Library, the text table and
    // the loader; nothing is read.
    GameData();
    ~GameData();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The program's start-up over the archives of the folder, loading the world found at that
    // place in the list (steps 1 to 7 of GameLoader). False when no archive mounted or there is no
    // such world.
    bool LoadArchives(Directory* programFolder, unsigned worldIndex);
    // The same in two halves, for tests that put the application's own steps between them (as the
    // program does): the shared documents of a tree the caller mounted, the preferences and the
    // design ratio (steps 2 and 3; false when the ratio is refused); then the world found at that
    // place (steps 4 to 7; the worlds are collected once; false when there is no such world).
    bool LoadShared(Directory* root);
    bool LoadWorld(unsigned worldIndex);
    // One world's folder on its own (a staged world: "World.dat" at its root): its documents, the
    // World with its blueprints and maps, then the string tables.
    void LoadWorldFolder(Directory* folder);

    GameLoader& loader() { return *load; }
    World& world();
    WorldInfo& info() { return *loaded; }
    Library& library() { return *lib; }
    TextTable& texts() { return *table; }
    MemoryInstalledSettings& settings() { return *store; }

    // The path of the loaded document of which the record is a top-level entry; "?" for none.
    std::string DocumentOf(const Node* record) const;

private:
    std::unique_ptr<HeapDataBlockRegistry> registry;
    std::unique_ptr<MemoryInstalledSettings> store;
    std::unique_ptr<Library> lib;
    std::unique_ptr<TextTable> table;
    std::unique_ptr<WorldInfo> header;
    std::unique_ptr<GameLoader> load;
    WorldInfo* loaded = nullptr;
};
