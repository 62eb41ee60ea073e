#pragma once

// The battle tests' world: the map fixture's world (the Vale, the "Keep" and "Watchtower"
// blueprints, the Stockade architecture) on a battle field of 12 cells with more sceneries
// ("Thicket" puts a bush of Strength 10 on every cell (its weights add up to 1005), "Reeds" a reed
// of Strength 0 (1000), "Lawn" has
// none, "Heath" has Gorse of weight 100, Cairn of 50 and Pond of 0) and unit types that
// break things:
// - Knight: Speed 5, Attack 6, Defense 5, Strength 4 (the standard world's);
// - Sapper: Speed 2, Attack 50, Digging 40, Siege 30, Strength 1, emplaced on towers;
// - Ram: Speed 1, Siege 80, no Attack;
// - Runner: Speed 10, Attack 30, Siege 30, Digging 30;
// - Statue: no Speed, Attack 10;
// - Horde: Speed 3, Attack 10, Strength 0;
// - Courier: Speed 7, Attack 40, a Sword against Leather, Strength 1, formation "Line";
// - Snail: Speed 1, Attack 10; Comet: Speed 200, Attack 10 (neither has weapon or shield);
// - Bowman: Speed 5, Attack 100, a Bow against Leather, Range 3, at the rear in a "Wedge",
//   emplaced on towers and walls;
// - Brute: Speed 5, Attack 100, a Sword against Plate, Strength 2, at most 2 battle units, "Line";
// - Unshod: Speed 5, Attack 100, a Sword against the "Bare" shield of Strength 0.
// The standard world's Knight carries a Sword (6 against Plate) and Plate (Strength 5); its Elite
// has neither weapon nor shield. The formations: "Line" (0, 0), (-1, 0), (1, 0); "Wedge" (0, -1),
// (-1, 0), (1, 0), (-2, 1), (2, 1).
// Lands are made outside any map for open fields, or taken from the Vale (Ash) with a fortress of
// a design given as blueprint text. Everything is torn down in reverse order.

#include "tests/world/support/MapFixture.h"

#include <memory>
#include <string>
#include <vector>

class BattleMap;
class Blueprint;
class Land;
class Map;
class UnitType;

class FieldFixture
{
public:
    FieldFixture();
    ~FieldFixture();

    FieldFixture(const FieldFixture&) = delete;
    FieldFixture& operator=(const FieldFixture&) = delete;

    World& world() { return maps->world(); }
    UnitType* Type(const char* id);
    // A land outside any map whose record names that scenery; null names none (the default).
    Land* OpenLand(const char* scenery);
    // The Vale's Ash with a complete fortress of the blueprint's "Drafts" children (and extra
    // blueprint text, such as a "Moat"); null when the design is refused. The map is the current
    // map; Ash is its first land.
    Land* FortressLand(const std::string& drafts, const std::string& extra = std::string(), bool moat = true);
    Map* Vale() { return vale; }

private:
    std::unique_ptr<MapFixture> maps;
    Map* vale = nullptr;
    std::vector<std::unique_ptr<Land>> lands;
    std::vector<std::unique_ptr<Blueprint>> designs;
};

// Makes a map whose every cell holds an obstacle (a "Thicket" land) into the layout drawn by the
// rows: '.' flattens the cell to walkable ground, any other character keeps its bush. Row y, column
// x; cells beyond the rows keep their bushes.
void Carve(BattleMap& map, const std::vector<std::string>& rows);
