/*
 * Runs battles of the staged world through the battle driver on the Sixfold map and checks that
 * each one ends within Cap ticks. Both tests skip when the world data is not staged. The first
 * test sets every unit type against every unit type on open ground, with eight of each on both
 * sides. The second test fights one fixed pair of mixed armies, both in the open and at each
 * blueprint at three integrities, and checks where units start after Build. Each setup goes
 * through Prepare, which fails the test with its error text, and then Fight; Describe turns the
 * setup into failure text.
 */
#include "battle/core/Battle.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "tests/world/support/StagedWorld.h"
#include "tools/battlesim/BattleDriver.h"
#include "world/fortress/Blueprint.h"
#include "world/military/UnitType.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Battles of the game's own world, fought by the battle driver on the Sixfold coast's first land:
// whatever fights whatever, the battle ends under the cap.

namespace
{
// The tick limit passed as maxTicks. A battle still unended when it is reached fails the test.
constexpr u32 Cap = 20000;

std::string Describe(const BattleDriver::Setup& setup)
{
    // An empty blueprint means no fortress. For example, blueprint "" at integrity 100 with
    // Militia=20 gives "open ground at 100: Militia=20 against ...".
    std::string text = setup.blueprint.empty() ? "open ground" : setup.blueprint;
    text += " at " + std::to_string(setup.integrity) + ":";
    for (const auto& [id, count] : setup.invader)
        text += " " + id + "=" + std::to_string(count);
    text += " against";
    for (const auto& [id, count] : setup.defender)
        text += " " + id + "=" + std::to_string(count);
    return text;
}
} // namespace

TEST(ThornmarchBattleTest, EveryPairOfUnitTypesFightsToAnEndOnOpenGround)
{
    std::filesystem::path root = StagedWorldFolder();
    if (!IsStagedWorld(root))
        GTEST_SKIP() << "the world data is not staged";
    StagedWorld staged(root);
    ASSERT_TRUE(staged.IsLoaded());
    World& world = staged.world();
    BattleDriver driver(world);
    for (UnitType* attacking : world.GetUnitTypes())
        for (UnitType* defending : world.GetUnitTypes())
        {
            BattleDriver::Setup setup;
            setup.map = "Sixfold";
            setup.noFortress = true;
            // The loops run over ordered pairs, so a type also fights itself and each pair is
            // fought in both roles.
            setup.invader = {{attacking->GetId(), 8}};
            setup.defender = {{defending->GetId(), 8}};
            setup.defenderGiven = true;
            setup.maxTicks = Cap;
            std::string error;
            ASSERT_TRUE(driver.Prepare(setup, error)) << error;
            BattleDriver::Outcome outcome = driver.Fight();
            // The message names the pairing and how many ticks the battle lasted.
            EXPECT_TRUE(outcome.ended) << Describe(setup) << ": " << outcome.ticks << " ticks";
        }
}

// Mixed armies fight on open ground and storm each blueprint, whole and fallen below 75 and below
// 50: nobody starts on the other side's fortress, a fortress of integrity 75 or more is manned,
// and every battle ends.
TEST(ThornmarchBattleTest, MixedArmiesFightToAnEndInTheOpenAndAtEveryBlueprint)
{
    std::filesystem::path root = StagedWorldFolder();
    if (!IsStagedWorld(root))
        GTEST_SKIP() << "the world data is not staged";
    StagedWorld staged(root);
    ASSERT_TRUE(staged.IsLoaded());
    World& world = staged.world();
    ASSERT_GT(world.GetBlueprints().Count(), 0);
    BattleDriver driver(world);
    // The null entry stands for open ground, so the loop covers the blueprint count plus one
    // designs, each at three integrities.
    std::vector<const char*> designs = {nullptr};
    for (Blueprint* blueprint : world.GetBlueprints())
        designs.push_back(blueprint->GetId());
    for (const char* design : designs)
        for (u32 integrity : {100u, 74u, 30u})
        {
            BattleDriver::Setup setup;
            setup.map = "Sixfold";
            setup.noFortress = !design;
            setup.blueprint = design ? design : "";
            setup.integrity = integrity;
            setup.invader = {{"Militia", 20}, {"Archer", 10}, {"Pikeman", 10}, {"Knight", 10},
                             {"Sapper", 8},   {"Ram", 3},     {"Elite", 1}};
            setup.defender = {{"Militia", 12}, {"Archer", 10}, {"Pikeman", 6}, {"Knight", 4}};
            setup.defenderGiven = true;
            setup.maxTicks = Cap;
            // A given integrity uses the same seed at every design.
            setup.seed = integrity;
            std::string error;
            ASSERT_TRUE(driver.Prepare(setup, error)) << error;
            if (design)
            {
                // The prepared fortress may stand higher than the integrity asked for. So the
                // manning check below follows the actual integrity, not the requested one.
                ASSERT_GE(driver.GetIntegrityBefore(), integrity) << Describe(setup);
            }

            driver.Build();
            Battle* battle = driver.GetBattle();
            // A fortress is manned exactly when its integrity before the battle is 75 or more.
            EXPECT_EQ(battle->GetDefenderSide()->HoldsFortress() != 0, driver.GetIntegrityBefore() >= 75)
                << Describe(setup);
            for (BattleUnit* unit : battle->GetUnits())
            {
                EXPECT_TRUE(unit->IsPlaced()) << Describe(setup);
                bool invading = unit->GetSide() == battle->GetInvaderSide();
                // Only invaders standing on a cell are checked.
                if (invading && unit->GetCell())
                {
                    EXPECT_EQ(unit->GetCell()->GetFortressFlag(), 0)
                        << Describe(setup) << ": an invader starts at " << int(unit->GetX()) << ","
                        << int(unit->GetY());
                }
            }

            BattleDriver::Outcome outcome = driver.Fight();
            EXPECT_TRUE(outcome.ended) << Describe(setup) << ": " << outcome.ticks << " ticks";
        }
}
