#pragma once

// The game's own world as the data build stages it (the world's files with the outline files and
// lands documents that the map generator made), for tests that read it headless. The folder is
// the environment's MARCHFEUD_WORLD_STAGE, or the build's own stage (MARCHFEUD_STAGED_WORLD, given
// by the test build); tests skip when it is not built.

#include "platform/host/files/HostFileSystem.h"

#include <filesystem>
#include <memory>

class GameData;
class MemoryInstalledSettings;
class World;

// Empty when neither is given.
std::filesystem::path StagedWorldFolder();
// True when the folder holds a staged world ("World.dat").
bool IsStagedWorld(const std::filesystem::path& folder);

// The staged world read through the host file system and loaded as the program loads a world
// (GameData over GameLoader): its "Data" documents in a library, the World with its blueprints and
// maps, the string tables. Torn down in reverse order.
class StagedWorld
{
public:
    explicit StagedWorld(const std::filesystem::path& folder);
    ~StagedWorld();

    // False when the folder could not be read whole or the world has no "Data" folder.
    bool IsLoaded() const { return data != nullptr; }
    FileSystem& files() { return fileSystem; }
    World& world();
    // The preference store that the loaded world installed.
    MemoryInstalledSettings& settings();

private:
    HostFileSystem fileSystem;
    std::unique_ptr<GameData> data;
};
