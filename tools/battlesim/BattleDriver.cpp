/*
 * Sets up and runs battles without screens on a loaded world. Prepare picks the map, land,
 * fortress, invading player and armies, and seeds the C random generator. Build or Fight then
 * tears down any earlier battle, reseeds from the same seed, and makes a new battle. Build makes
 * its own battle map and battle. Fight runs the battle through the tracing runner, whose battle
 * and map stay readable through GetBattle and GetBattleMap until the next teardown. Digest and
 * Hasher reduce the current field and units to a single 64-bit value for comparing runs.
 */
#include "tools/battlesim/BattleDriver.h"

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "tools/common/CommandLine.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/CPUPlayer.h"
#include "world/rules/World.h"

#include <cstdlib>
#include <cstring>

namespace
{
// FNV-1a, 64 bits.
struct Hasher
{
    // Each Add feeds the number as 8 bytes, lowest byte first, so a bool or a u16 changes the hash
    // just as a full 64-bit value would; Add(1) XORs in 1, multiplies, then runs seven more rounds
    // on zero bytes.
    uint64_t value = 14695981039346656037ull;
    void Add(uint64_t number)
    {
        for (int i = 0; i < 8; i++)
        {
            value ^= (number >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
};

// Walks the nations in the world's order and takes the first character of the first nation that
// has one; returns null when no nation has any.
Character* FirstCharacter(World& world)
{
    for (Nation* nation : world.GetNations())
        if (nation->GetCharacters().Count() > 0)
            return nation->GetCharacters().At(0);
    return nullptr;
}
} // namespace

BattleDriver::BattleDriver(World& world) : world(world) {}

BattleDriver::~BattleDriver()
{
    // The battle is deleted first because it was made with the invading player, and the player is
    // released only after that; a map is unloaded only when this driver loaded it itself.
    TearDown();
    invader.reset();
    if (map && !borrowedMap)
        map->Unload();
}

void BattleDriver::TearDown()
{
    runner.EndBattle();
    battle.reset();
    battleMap.reset();
}

Battle* BattleDriver::GetBattle() const
{
    // A Build leaves its own battle in `battle`; after a Fight that pointer is empty and the
    // runner's battle is returned instead.
    return battle ? battle.get() : runner.GetBattle();
}

BattleMap* BattleDriver::GetBattleMap() const
{
    return battleMap ? battleMap.get() : runner.GetMap();
}

bool BattleDriver::ParseSetupOption(const std::string& option, const std::string& value, Setup& setup,
                                    bool& good)
{
    // Each option returns true once recognised, even when its value is bad; the caller then reads
    // `good` to decide whether the value was accepted.
    if (option == "--map")
        setup.map = value;
    else if (option == "--land")
        setup.land = value;
    else if (option == "--blueprint")
        setup.blueprint = value;
    else if (option == "--character")
        setup.character = value;
    else if (option == "--integrity")
        good = CommandLine::ParseNumber(value, 100, setup.integrity);
    else if (option == "--invader")
        good = ParseTroops(value, setup.invader);
    else if (option == "--defender")
    {
        good = ParseTroops(value, setup.defender);
        // Marks that a garrison was asked for, so an empty --defender value clears the land's
        // guard instead of keeping it.
        setup.defenderGiven = true;
    }
    else if (option == "--seed")
        good = CommandLine::ParseNumber(value, 0xFFFFFFFFu, setup.seed);
    else
        return false;
    return true;
}

bool BattleDriver::ParseTroops(const std::string& text, Troops& troops)
{
    // The list is cleared first, so a failed parse never leaves earlier items behind.
    troops.clear();
    if (text.empty())
        return true;
    size_t start = 0;
    // The loop runs with `<=` so that a trailing comma yields one last empty item, which has no
    // '=' and is refused; for example "a=1," fails while "a=1" succeeds.
    while (start <= text.size())
    {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string item = text.substr(start, end - start);
        size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 >= item.size())
            return false;
        std::string count = item.substr(equals + 1);
        // At most five digits, so strtoul cannot overflow; 99999 passes this check and is then
        // refused by the 0xFFFF bound below.
        if (count.size() > 5 || count.find_first_not_of("0123456789") != std::string::npos)
            return false;
        unsigned long value = std::strtoul(count.c_str(), nullptr, 10);
        if (value > 0xFFFF)
            return false;
        troops.emplace_back(item.substr(0, equals), static_cast<u32>(value));
        start = end + 1;
    }
    return true;
}

bool BattleDriver::Prepare(const Setup& wanted, std::string& error)
{
    // The previous battle and computer player go before the new setup replaces the old one, since
    // both were made from the old land and character.
    TearDown();
    invader.reset();
    setup = wanted;
    // Seeded before the map and its lands load, so anything random in loading follows the seed.
    std::srand(setup.seed);

    Map* wantedMap = setup.map.empty() ? (world.GetMaps().Count() > 0 ? world.GetMaps().At(0) : nullptr)
                                       : world.FindMap(setup.map.c_str());
    if (!wantedMap)
    {
        error = "unknown map \"" + setup.map + "\"";
        return false;
    }
    // A map already loaded by someone else is borrowed and never unloaded. If the driver already
    // holds the wanted map and it is still loaded, neither branch runs and the map is reused as
    // is.
    if (map != wantedMap && wantedMap->IsLoaded())
    {
        // Loaded by another (a running game): used as it is.
        if (map && !borrowedMap)
            map->Unload();
        map = wantedMap;
        borrowedMap = true;
    }
    else if (map != wantedMap || !map->IsLoaded())
    {
        if (map && !borrowedMap)
            map->Unload();
        borrowedMap = false;
        map = wantedMap;
        if (!map->Load() || !map->LoadLands())
        {
            // Cleared to null after unloading, so the destructor and the next Prepare do not
            // unload it a second time.
            map->Unload();
            map = nullptr;
            error = "the map \"" + std::string(wantedMap->GetId().CStr()) + "\" does not load";
            return false;
        }
    }
    land = setup.land.empty() ? (map->GetLands().Count() > 0 ? map->GetLands().At(0) : nullptr)
                              : map->FindLand(setup.land.c_str());
    if (!land)
    {
        error = "unknown land \"" + setup.land + "\"";
        return false;
    }
    if (!SetFortress(error))
        return false;

    Character* character =
        setup.character.empty() ? FirstCharacter(world) : world.FindCharacter(setup.character.c_str());
    if (!character)
    {
        error = "unknown character \"" + setup.character + "\"";
        return false;
    }
    // A new computer player is made only when no outside player was supplied. FillArmy then fills
    // that player's campaign army; without --defender the land's own guard is left untouched.
    if (!setup.invaderPlayer)
        invader = std::make_unique<CPUPlayer>(character);
    if (!FillArmy(setup.invader, true, error))
        return false;
    if (setup.defenderGiven && !FillArmy(setup.defender, false, error))
        return false;
    return true;
}

bool BattleDriver::SetFortress(std::string& error)
{
    // With a blueprint, the old fortress is removed and the new one is built; BuildFortress is
    // told whether the integrity asked for is above 100. Without a blueprint or --no-fortress, the
    // land keeps its fortress.
    if (setup.noFortress)
        land->RemoveFortress();
    else if (!setup.blueprint.empty())
    {
        Blueprint* blueprint = world.FindBlueprint(setup.blueprint.c_str());
        if (!blueprint)
        {
            error = "unknown blueprint \"" + setup.blueprint + "\"";
            return false;
        }
        land->RemoveFortress();
        if (!land->BuildFortress(blueprint, true, setup.integrity > 100))
        {
            error = "the land \"" + std::string(land->GetId().CStr()) + "\" has no fortress site";
            return false;
        }
    }
    Fortress* fortress = land->GetFortress();
    // Levels are only ever raised: a fortress already at or above the integrity asked for is left
    // as it stands, and integrity 0 changes only the moat.
    if (fortress && setup.integrity <= 100)
    {
        // Raises one level of each part in turn until the integrity is reached; the moat is dug
        // whole.
        for (FortressPart* part : fortress->GetParts())
            if (part == fortress->GetMoatPart())
                part->Complete();
        bool raised = true;
        // Each pass raises one level on the first unfinished object of each part, in turn. The
        // loop stops at the target integrity or after a pass in which nothing could rise.
        while (fortress->GetIntegrity() < setup.integrity && raised)
        {
            raised = false;
            for (FortressPart* part : fortress->GetParts())
            {
                if (part == fortress->GetMoatPart() || part->IsComplete())
                    continue;
                for (PieceObject* object : part->GetObjects())
                {
                    u16 current = 0;
                    u16 full = 0;
                    object->GetLevels(current, full);
                    if (current < full)
                    {
                        object->RaiseLevel();
                        raised = true;
                        break;
                    }
                }
                if (fortress->GetIntegrity() >= setup.integrity)
                    break;
            }
        }
    }
    // Recorded after the raising, so it holds the integrity the battle actually starts with.
    integrityBefore = fortress ? fortress->GetIntegrity() : 0;
    return true;
}

bool BattleDriver::FillArmy(const Troops& troops, bool invading, std::string& error)
{
    Army& army = invading ? GetInvader()->GetCampaign() : land->GetGuard();
    // The army is emptied first, then the given counts are added. Repeated type ids add up, so
    // "a=3,a=4" gives 7 of a. On an error, the entries already added stay in the army.
    army.Clear();
    for (const auto& [id, count] : troops)
    {
        ArmyEntry* entry = army.FindByName(id.c_str());
        if (!entry)
        {
            error = "unknown unit type \"" + id + "\"";
            return false;
        }
        u32 sum = entry->GetCount() + count;
        if (sum > 0xFFFF)
        {
            error = "more than 65535 of \"" + id + "\"";
            return false;
        }
        entry->SetCount(static_cast<u16>(sum));
    }
    // The whole army must also fit in 16 bits, so "a=40000,b=30000" fails here with a total of
    // 70000.
    u32 total = 0;
    for (u16 i = 0; i < army.Count(); i++)
        total += army.Get(i);
    if (total > 0xFFFF)
    {
        error = "an army of more than 65535 soldiers";
        return false;
    }
    return true;
}

void BattleDriver::Build()
{
    TearDown();
    // Seeded before the battle map is made, then again before the battle, matching where the
    // program reseeds.
    std::srand(setup.seed);
    battleMap = std::make_unique<BattleMap>(land);
    // Where the program reseeds from the clock, as the runner does in Fight.
    std::srand(setup.seed);
    battle = std::make_unique<Battle>(GetInvader());
}

BattleDriver::Outcome BattleDriver::Fight(const std::function<void(const Battle&)>& trace)
{
    TearDown();
    std::srand(setup.seed);
    runner.SetTickBound(setup.maxTicks);
    // The trace callback is dropped after the fight so the runner keeps no callable that may
    // capture the caller's stream or locals.
    runner.seed = setup.seed;
    runner.trace = trace;
    BattleRunner::Outcome fought = runner.Fight(*GetInvader(), *land, BattleRunner::Presentation::Automatic);
    runner.trace = nullptr;
    Battle& fight = *runner.GetBattle();
    Outcome outcome;
    outcome.ticks = fought.ticks;
    outcome.ended = !fought.brokenOff;
    outcome.withdrew = fought.withdrew != 0;
    bool invaderDown = fight.GetInvaderSide()->IsDefeated();
    bool defenderDown = fight.GetDefenderSide()->IsDefeated();
    // The winner is "none" when the fight was broken off or both sides have the same defeat state.
    // An invader's withdrawal with neither side defeated also gives "none".
    outcome.winner = !outcome.ended || invaderDown == defenderDown ? "none"
                     : invaderDown                                 ? "defender"
                                                                   : "invader";
    // The battle map counts its searches from its making.
    outcome.nodes = BattleMap::GetSearchCount();
    outcome.digest = Digest();
    return outcome;
}

uint64_t BattleDriver::Digest()
{
    // Reads the current battle map and battle rather than the driver's own fields. Cells are
    // hashed column by column, x outer and y inner, and then units in the battle's order; a
    // missing map or battle simply adds nothing.
    Hasher hash;
    if (BattleMap* map = BattleMap::Current())
        for (i32 x = 0; x < map->GetSize(); x++)
            for (i32 y = 0; y < map->GetSize(); y++)
            {
                FieldObject* cell = map->GetCell(x, y);
                hash.Add(cell->GetRawHeight());
                hash.Add(cell->GetDamage());
                hash.Add(cell->IsDestroyed());
                hash.Add(static_cast<uint64_t>(Battle::IndexOf(cell->GetOccupant()) + 1));
            }
    if (Battle* battle = Battle::Current())
        for (BattleUnit* unit : battle->GetUnits())
        {
            hash.Add(unit->GetSide() == battle->GetInvaderSide());
            hash.Add(unit->GetSoldiers());
            hash.Add(unit->GetWounds());
            hash.Add(unit->GetX());
            hash.Add(unit->GetY());
            hash.Add(unit->GetFacing());
            hash.Add(unit->GetStepProgress());
            hash.Add(unit->IsPlaced());
        }
    return hash.value;
}
