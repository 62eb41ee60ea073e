// Fights a battle of whatever the input says over the test world. The first ten bytes choose the
// seed (two), the land and its fortress (Ash with its Keep, the Watchtower or none; Birch in the
// open), the integrity, and the counts of the first three unit types on each side; the rest is
// split at its first zero byte into the battle-field document and the children of the world's
// "Military" section. The battle runs for up to 500 ticks; it may end or not, but no army may
// grow, no unit may leave the grid and a unit with soldiers stands on a cell that names it.

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/memory/MallocHeap.h"
#include "tests/world/support/MapFixture.h"
#include "tests/world/support/TestWorld.h"
#include "tools/battlesim/BattleDriver.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The standard world with the input's children in its "Military" section.
std::string RulesWith(const std::string& military)
{
    std::string rules = StandardWorld;
    size_t start = rules.find("    Military {");
    size_t end = rules.find("    Diplomacy {");
    if (start == std::string::npos || end == std::string::npos)
        return rules;
    return rules.substr(0, start) + "    Military {\n" + military + "\n    }\n" + rules.substr(end);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    if (size < 10 || size > 1 << 16)
        return 0;
    std::string rest(reinterpret_cast<const char*>(data) + 10, size - 10);
    size_t split = rest.find('\0');
    std::string battleField = split == std::string::npos ? rest : rest.substr(0, split);
    std::string military = split == std::string::npos ? std::string() : rest.substr(split + 1);
    if (military.find('\0') != std::string::npos)
        return 0;

    MapFixture fixture(true, RulesWith(military), battleField);
    World& world = fixture.world();
    if (!world.IsUsable())
        return 0;

    BattleDriver::Setup setup;
    setup.map = "Vale";
    setup.seed = u32(data[0]) | u32(data[1]) << 8;
    switch (data[2] % 4)
    {
    case 0:
        setup.land = "Ash";
        break;
    case 1:
        setup.land = "Ash";
        setup.blueprint = "Watchtower";
        break;
    case 2:
        setup.land = "Ash";
        setup.noFortress = true;
        break;
    default:
        setup.land = "Birch";
        break;
    }
    setup.integrity = data[3] % 102;
    setup.defenderGiven = true;
    const ObjectList<UnitType>& types = world.GetUnitTypes();
    for (u16 i = 0; i < 3 && i < types.Count(); i++)
    {
        if (!types.At(i)->GetId() || !*types.At(i)->GetId())
            continue;
        setup.invader.emplace_back(types.At(i)->GetId(), data[4 + i] % 40);
        setup.defender.emplace_back(types.At(i)->GetId(), data[7 + i] % 40);
    }
    setup.maxTicks = 500;

    BattleDriver driver(world);
    std::string error;
    if (!driver.Prepare(setup, error))
        return 0;
    Army invaderBefore = driver.GetInvader()->GetCampaign();
    Army defenderBefore = driver.GetLand()->GetGuard();
    BattleDriver::Outcome outcome = driver.Fight(
        [](const Battle& battle)
        {
            BattleMap* map = BattleMap::Current();
            for (BattleUnit* unit : battle.GetUnits())
            {
                if (!unit->IsPlaced())
                    continue;
                Check(unit->GetX() < map->GetSize() && unit->GetY() < map->GetSize());
                if (unit->GetSoldiers() > 0)
                    Check(unit->GetCell() && unit->GetCell()->GetOccupant() == unit);
            }
        });
    Check(outcome.ticks <= 500);
    for (u16 i = 0; i < invaderBefore.Count(); i++)
        Check(driver.GetInvader()->GetCampaign().Get(i) <= invaderBefore.Get(i));
    for (u16 i = 0; i < defenderBefore.Count(); i++)
        Check(driver.GetLand()->GetGuard().Get(i) <= defenderBefore.Get(i));
    return 0;
}
