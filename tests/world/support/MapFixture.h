#pragma once

// A small world with maps and blueprints on a memory file tree: a battle field with one animation,
// two sceneries ("Meadow", the default, and "Moor"), two materials (Timber, and Stone with entries
// of the same names) and two architectures, two blueprints ("Keep" with a moat, "Watchtower"), and
// the map "Vale" of four lands (Ash, Birch, Cedar with outline regions, Dune without), with its
// outline file and lands document.

#include "foundation/files/MemoryFileSystem.h"
#include "tests/world/support/OutlineWriter.h"
#include "tests/world/support/TestWorld.h"

#include <memory>
#include <string>

class Map;

extern const char* const FortressBattleField;
extern const char* const KeepBlueprint;
extern const char* const WatchtowerBlueprint;
extern const char* const ValeMap;
extern const char* const ValeLands;

// The outline of the Vale: Ash (20 x 20, fortress site), Birch (20 x 20, no site), Cedar
// (10 x 10, fortress site). Dune has no region.
std::string ValeOutline();

class MapFixture
{
public:
    // With `load` the blueprints and maps are read into the world. A `rules` text replaces the
    // standard world's document (by default the standard world with capped production), a
    // `battleField` text the battle field's (by default FortressBattleField).
    explicit MapFixture(bool load = true, const std::string& rules = std::string(),
                        const std::string& battleField = FortressBattleField);
    ~MapFixture();

    World& world() { return worldHolder->world(); }
    MemoryFileSystem& files() { return *fileSystem; }
    void AddFile(const std::string& path, const std::string& contents);
    // Reads the world's blueprints and maps from the tree.
    void LoadWorldFiles();
    Map* Vale();
    // The Vale loaded with the lands of a new game; null when either step failed.
    Map* NewGame();

private:
    std::unique_ptr<MemoryFileSystem> fileSystem;
    std::unique_ptr<TestWorld> worldHolder;
};
