// The long-battle window over a running game: it opens without holding the loop (it is not
// modal), its button closes it, and the end of a battle closes it, so that a game nobody watches
// goes on. An automatic battle offers it by the clock, however slowly the battle ticks.

#include "app/dialogs/LongBattleDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "platform/host/HeadlessBackend.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/map/Land.h"
#include "world/players/BattleRunner.h"
#include "world/players/Player.h"

#include <gtest/gtest.h>

namespace
{
class LongBattleDialogTest : public SessionFixture
{
protected:
    // A free land with a garrison that the person's field army can reach; null when none.
    Land* BattleGround() const
    {
        return DialogGame::FindLand(
            [&](Land* land)
            { return !land->GetOwner() && !land->GetGuard().IsEmpty() && person->CanReach(land); });
    }
};
} // namespace

// The map screen opens the window and goes on at once; the button closes it.
TEST_F(LongBattleDialogTest, TheWindowHoldsNothingAndItsButtonClosesIt)
{
    Start({});
    MapScreen::Current()->ShowLongBattleDialog();
    LongBattleDialog* dialog = LongBattleDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(dialog->IsModal());
    EXPECT_EQ(game->Harness().App().ModalCount(), 0u);
    Play("0 tap @LongBattleDialog.CloseButton\n+300 wait @MapScreen 1000\n");
    EXPECT_FALSE(dialog->IsOpen());
}

// A battle fought while the window shows closes it at its end.
TEST_F(LongBattleDialogTest, TheEndOfABattleClosesTheWindow)
{
    Start({});
    Land* target = BattleGround();
    ASSERT_NE(target, nullptr);
    ASSERT_FALSE(person->GetCampaign().IsEmpty());
    MapScreen::Current()->ShowLongBattleDialog();
    ASSERT_TRUE(LongBattleDialog::Current()->IsOpen());
    // The person watches the battle on the battle screen, where it waits for the start.
    After(100,
          []
          {
              if (BattleScreen* screen = BattleScreen::Current())
                  screen->FindAction("Start")->ExecuteNoArg();
          });
    EXPECT_NE(person->Attack(target), 0u);
    // Closed, the window may have gone with the screens' change.
    LongBattleDialog* dialog = LongBattleDialog::Current();
    EXPECT_TRUE(!dialog || !dialog->IsOpen());
}

// The reminder of an automatic battle keeps the clock: a tick that comes 2400 ms late (a battle
// slow on the device) is made up in full, so the window shows in that tick, 2000 ms into the
// battle, rather than once later ticks, credited 50 ms at most each, add up to 2000 ms.
TEST_F(LongBattleDialogTest, AnAutomaticBattleOffersTheWindowByTheClock)
{
    Start({});
    Land* target = BattleGround();
    ASSERT_NE(target, nullptr);
    ASSERT_FALSE(person->GetCampaign().IsEmpty());
    HeadlessBackend& backend = game->Harness().Backend();
    bool shownInTheLateTick = false;
    bool battleRan = false;
    After(100,
          [&]
          {
              backend.LateTimer(2400);
              // Due in the late tick too, after the reminder's turn in it.
              After(10,
                    [&]
                    {
                        battleRan = Battle::Current() && !Battle::Current()->HasEnded();
                        shownInTheLateTick =
                            LongBattleDialog::Current() && LongBattleDialog::Current()->IsOpen();
                    });
          });
    BattleRunner* runner = BattleRunner::Current();
    ASSERT_NE(runner, nullptr);
    (void)runner->Fight(*person, *target, BattleRunner::Presentation::Automatic);
    runner->EndBattle();
    ASSERT_TRUE(battleRan) << "the battle ended before the late tick";
    EXPECT_TRUE(shownInTheLateTick);
}
