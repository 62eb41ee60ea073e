// The robbery and scouting dialogs over a new game on Fenreach, opened by the map screen's actions
// with real taps: each attempt is paid once, and only once the person agrees; a failed scouting
// attempt brings the dialog back only while another can be paid.

#include "app/dialogs/ScoutDialog.h"
#include "tests/app/support/DialogGame.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
const char* const SpyAccept = "+0 tap @%s.BottomFrame.ButtonsFrame.AcceptButton\n";

std::string TapAccept(const char* form)
{
    char line[128];
    std::snprintf(line, sizeof line, SpyAccept, form);
    return line;
}

// A computer player's land with a fortress, at a level that lets the person rob it.
Land* RobbableLand(Player* person)
{
    Land* land = DialogGame::FindLand(
        [person](Land* candidate)
        {
            Player* owner = Player::OwnerOf(candidate);
            return owner && owner != person && candidate->GetFortress();
        });
    if (!land)
        return nullptr;
    if (!person->MayRob(land))
        for (DiplomacyLevel* level : World::Current()->GetDiplomacyLevels())
            if (level->AllowsRobbery())
            {
                Player::GetRelation(person, Player::OwnerOf(land))->SetLevel(level);
                break;
            }
    return person->MayRob(land) ? land : nullptr;
}
} // namespace

// Refused at the question, nothing is paid and the dialog stays open; agreed, the price is paid
// once, whatever the outcome, and the turn ends.
TEST(SpyDialogTest, ARobberyIsPaidOnceAfterThePersonAgrees)
{
    DialogGame::Setup setup;
    setup.preferences.confirmEndTurn = true;
    DialogGame game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Player* person = DialogGame::Current();
    Land* target = RobbableLand(person);
    ASSERT_NE(target, nullptr);
    Player* victim = Player::OwnerOf(target);
    DialogGame::Select(target);
    const u16 price = person->GetDifficulty()->GetRobberyCost().GetMoney();
    ASSERT_GT(price, 0u);
    const u16 money = person->GetStock().GetMoney();
    const u16 victimMoney = victim->GetStock().GetMoney();

    std::string error;
    EXPECT_TRUE(game.RunAction("Robbery",
                               "0 wait @RobberyDialog 1000\n" + TapAccept("RobberyDialog") +
                                   "+300 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.NoButton\n"
                                   "+300 wait @RobberyDialog 1000\n+0 key 27\n",
                               error))
        << error;
    EXPECT_EQ(person->GetStock().GetMoney(), money);
    EXPECT_EQ(person->GetTurnDone(), 0u);

    std::srand(SeedForDraw(false, person->RobberyChance(target)));
    EXPECT_TRUE(game.RunAction("Robbery",
                               "0 wait @RobberyDialog 1000\n" + TapAccept("RobberyDialog") +
                                   "+300 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n"
                                   "+300 wait @MessageBox 1000\n+0 key 13\n",
                               error))
        << error;
    const u16 loot = u16(victimMoney - victim->GetStock().GetMoney());
    EXPECT_EQ(person->GetStock().GetMoney(), u16(money - price + loot));
    EXPECT_NE(person->GetTurnDone(), 0u);
}

// A land with a fortress is never scouted: with money for exactly two attempts the dialog comes
// back once after the first failure and not after the second; each attempt is paid once.
TEST(SpyDialogTest, AFailedScoutingComesBackWhileAnotherAttemptIsPaid)
{
    DialogGame game({});
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Player* person = DialogGame::Current();
    Land* target = DialogGame::FindLand([person](Land* land)
                                        { return Player::OwnerOf(land) != person && land->GetFortress(); });
    ASSERT_NE(target, nullptr);
    DialogGame::Select(target);
    const u16 price = person->GetDifficulty()->GetScoutCost().GetMoney();
    ASSERT_GT(price, 0u);
    person->GetStock().SetMoney(u16(2 * price));

    const std::string attempt = TapAccept("ScoutDialog") + "+300 wait @MessageBox 1000\n+0 key 13\n";
    std::string error;
    EXPECT_TRUE(game.RunAction("Scout",
                               "0 wait @ScoutDialog 1000\n" + attempt + "+300 wait @ScoutDialog 1000\n" +
                                   attempt + "+500 wait @MapScreen 1000\n",
                               error))
        << error;
    EXPECT_EQ(person->GetStock().GetMoney(), 0u);
    ASSERT_NE(ScoutDialog::Current(), nullptr);
    EXPECT_FALSE(ScoutDialog::Current()->IsOpen()) << "no third showing";
    EXPECT_EQ(person->GetTurnDone(), 0u) << "scouting leaves the turn open";
}
