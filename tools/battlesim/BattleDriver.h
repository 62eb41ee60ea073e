#pragma once

// Fights any armies on any land of a loaded world without screens: for tests, benchmarks, fuzz
// targets and data authors (the battlesim tool).
//
// Prepare loads the map with the lands of a new game, takes the land and gives it the fortress
// asked for (a blueprint's, raised to an integrity, or none), the garrison asked for (or keeps the
// land's own) and a computer player of a character with the invading campaign army. The seed is
// set before the map is loaded, before the battle map is built and again where the program reseeds
// from the clock (after the battle map is built), so that the same seed fights the same battle.
//
// Fight fights the battle as an attack does, through the game's battle runner (FieldBattleRunner:
// the automatic speed, the stalemate watch that lets the invader withdraw, and the tick cap at which
// the runner breaks a battle off); the battle and the map then stay for inspection until the next
// Prepare or the driver's end. Build only builds the map and deploys the same way, for looking at
// the grid and for path searches.

#include "foundation/Types.h"
#include "tools/battlesim/TracingRunner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Battle;
class BattleMap;
class Blueprint;
class Land;
class Map;
class Player;
class UnitType;
class World;

class BattleDriver
{
public:
    // A count of soldiers of a unit type, by the type's id.
    using Troops = std::vector<std::pair<std::string, u32>>;

    struct Setup
    {
        // Ids; an empty map or land takes the world's first map, the map's first land.
        std::string map;
        std::string land;
        // A blueprint's id to build on the land; empty keeps the land's own fortress.
        std::string blueprint;
        bool noFortress = false;
        // The fortress's integrity in percent (the levels raised up to it); above 100: complete.
        u32 integrity = 101;
        Troops invader;
        // The garrison; the land's own when not given.
        Troops defender;
        bool defenderGiven = false;
        // "Nation.Character" of the invading computer player; empty: the world's first character.
        std::string character;
        u32 seed = 1;
        u32 maxTicks = 20000;
        // A player of a running game who invades instead of a new computer player of the
        // character (the battle viewer's person); the driver does not own it.
        Player* invaderPlayer = nullptr;
    };

    struct Outcome
    {
        u32 ticks = 0;
        // The battle ended by the rules (a side defeated, or the invader withdrawn from a
        // stalemate); false when the cap broke it off.
        bool ended = false;
        bool withdrew = false;
        // "invader", "defender", or "none" (not ended, or both sides wiped out).
        std::string winner;
        u32 nodes = 0;
        // A hash of every unit's and every cell's state after the battle.
        uint64_t digest = 0;
    };

    // The world must stay loaded while the driver lives. A map that another (a running game) has
    // loaded is used as it is and left loaded.
    explicit BattleDriver(World& world);
    ~BattleDriver();

    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    // False with one line of reason when a name is unknown, a count does not fit or the land
    // cannot take the fortress.
    bool Prepare(const Setup& setup, std::string& error);
    // Builds the battle map and the battle, deployed and paused (what Fight starts with).
    void Build();
    // Fights the battle to its end or the cap; `trace` runs after every tick.
    Outcome Fight(const std::function<void(const Battle&)>& trace = nullptr);

    Land* GetLand() const { return land; }
    Map* GetMap() const { return map; }
    Player* GetInvader() const { return setup.invaderPlayer ? setup.invaderPlayer : invader.get(); }
    // The battle and map of the last Build or Fight.
    Battle* GetBattle() const;
    BattleMap* GetBattleMap() const;
    const Setup& GetSetup() const { return setup; }
    // The fortress's integrity before the battle; 0 without a fortress.
    u32 GetIntegrityBefore() const { return integrityBefore; }

    // Parses "T=N,T=N"; false for an empty name, a count that is not a number up to 65535, or an
    // empty list item.
    static bool ParseTroops(const std::string& text, Troops& troops);
    // The options of the tools that set a battle up (--map, --land, --blueprint, --character,
    // --integrity, --invader, --defender, --seed) taken into setup: false for any other option.
    // good turns false for a value the option cannot take.
    static bool ParseSetupOption(const std::string& option, const std::string& value, Setup& setup,
                                 bool& good);
    // The digest of the current battle map and battle.
    static uint64_t Digest();

private:
    // Deletes the battle, then its map (those of Build, and the runner's).
    void TearDown();
    bool FillArmy(const Troops& troops, bool invading, std::string& error);
    bool SetFortress(std::string& error);

    World& world;
    Setup setup;
    Map* map = nullptr;
    // The map was loaded by another: the driver never unloads it.
    bool borrowedMap = false;
    Land* land = nullptr;
    std::unique_ptr<Player> invader;
    std::unique_ptr<BattleMap> battleMap;
    std::unique_ptr<Battle> battle;
    TracingRunner runner;
    u32 integrityBefore = 0;
};
