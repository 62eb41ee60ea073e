#pragma once

// Small worlds for the world's tests: data-tree texts parsed into a Library, a World built on
// them, and both torn down again in reverse order so that no framework buffer outlives the test.

#include "world/economy/Stock.h"
#include "world/military/Army.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <memory>
#include <string>
#include <vector>

class Document;
class Library;
class TextTable;
class HeapDataBlockRegistry;

// The complete world most tests play in: four resources, four products, the five skills, two
// nations with two characters each, three unit types, four diplomacy levels and two difficulty
// levels.
extern const char* const StandardWorld;

class TestWorld
{
public:
    explicit TestWorld(const std::vector<std::string>& documents = {StandardWorld});
    ~TestWorld();

    World& world() { return *built; }
    Library& library() { return *lib; }
    // Deletes the world and builds it again from the same documents.
    void Reload();
    // Deletes the world and keeps the rest, for a test that builds worlds of its own (there is
    // one world at a time).
    void DeleteWorld() { built.reset(); }

private:
    std::unique_ptr<HeapDataBlockRegistry> registry;
    std::unique_ptr<Library> lib;
    std::unique_ptr<WorldInfo> info;
    std::unique_ptr<World> built;
};

// A stock of the standard world: gold, wood, food, iron.
Stock MakeStock(u16 gold, u16 wood = 0, u16 food = 0, u16 iron = 0);
// An army of the standard world: knights, elites, archers.
Army MakeArmy(u16 knights, u16 elites = 0, u16 archers = 0);

// Parses one data-tree text into a document owned by the caller.
Document* ParseDocument(const std::string& text);
