#pragma once

// A world for sessions: the standard rules with fortresses, the two test blueprints and a
// generated map "Grid" of lands in rows, on a memory file tree, with an object store that knows
// every class of a saved session, installed preferences and a storage folder for the hall of
// fame. The map adds three nations of two characters each, so that up to ten characters play.
//
// Every second land (counting from the first) has a fortress and so can be a start land. Lands
// are neighbours of the lands beside, above and below them.

#include "foundation/files/MemoryFileSystem.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "tests/world/support/TestWorld.h"

#include <memory>
#include <string>

class Directory;
class Map;

// The map document and the lands document of a grid map.
std::string GridMapDocument(const std::string& id, u16 lands, u16 columns);
std::string GridLandsDocument(u16 lands, u16 columns);
std::string GridOutline(u16 lands, u16 columns);

class SessionWorld
{
public:
    explicit SessionWorld(u16 lands = 12, u16 columns = 4);
    ~SessionWorld();

    World& world() { return worldHolder->world(); }
    MemoryFileSystem& files() { return *fileSystem; }
    ObjectStore& store() { return *objectStore; }
    MemoryInstalledSettings& settings() { return *preferences; }
    Map* GridMap();
    Directory* Storage();
    // Adds a further grid map to the tree before the maps are read.
    void AddMap(const std::string& id, u16 lands, u16 columns);
    void LoadWorldFiles();

private:
    void AddFile(const std::string& path, const std::string& contents);

    std::unique_ptr<MemoryFileSystem> fileSystem;
    std::unique_ptr<MemoryInstalledSettings> preferences;
    std::unique_ptr<TestWorld> worldHolder;
    std::unique_ptr<ObjectStore> objectStore;
};
