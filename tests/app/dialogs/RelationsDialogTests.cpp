// The relations dialog over a running game: a fresh row per rival still in the game at each
// showing, the dialog shrunk to its rows, and a row's tap opening the diplomacy dialog, whose act
// closes the list while that tap is being handled (the rows then go once the tap is over).

#include "app/controls/RelationControl.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "app/dialogs/RelationsDialog.h"
#include "app/screens/MapScreen.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class RelationsDialogTest : public SessionFixture
{
protected:
    // The map screen's "Diplomacy" on the person's own land, with the script's input; the work
    // runs 100 ms after the dialog opened.
    void ShowRelations(const std::string& script, std::function<void()> work = {})
    {
        Session::SetSelectedLand(person->GetLocation());
        During(script,
               [&]
               {
                   if (work)
                       After(100, work);
                   MapScreen::Current()->FindAction("Diplomacy")->ExecuteNoArg();
               });
    }
};
} // namespace

// Two rivals and five: a row each, in session order, never the person's; a vanished rival has
// none. The dialog fits its rows within the screen's area, and every showing has rows of its own,
// which the hiding deletes.
TEST_F(RelationsDialogTest, EveryShowingHasARowPerRivalInTheGame)
{
    for (const auto& [map, players] : {std::pair{"Fenreach", 3}, std::pair{"Sixfold", 6}})
    {
        SCOPED_TRACE(map);
        Start({.map = map, .players = u16(players)});
        std::vector<Player*> rivals = DialogGame::Others();
        ASSERT_EQ(rivals.size(), size_t(players - 1));
        for (int showing = 0; showing < 2; ++showing)
        {
            SCOPED_TRACE(showing);
            if (showing == 1)
            {
                rivals.front()->Vanish();
                rivals.erase(rivals.begin());
            }
            std::vector<Player*> shown;
            bool fits = false;
            ShowRelations("0 wait @RelationsDialog 1000\n+300 key 27\n",
                          [&]
                          {
                              RelationsDialog* dialog = RelationsDialog::Current();
                              for (RelationControl* row : dialog->Rows())
                              {
                                  shown.push_back(row->GetPlayer());
                                  EXPECT_TRUE(row->IsVisible());
                                  EXPECT_TRUE(dialog->ScreenRect().ContainsRect(row->ScreenRect()));
                              }
                              fits = dialog->ClientRect().Height() == 0 &&
                                     dialog->Height() < game->Harness().App().ClientRect().Height();
                          });
            EXPECT_EQ(shown, rivals);
            EXPECT_TRUE(fits) << "shrunk to its rows";
            EXPECT_EQ(RelationsDialog::Current()->Rows().Count(), 0u);
            EXPECT_EQ(RelationsDialog::Current()->RetiredRows().Count(), 0u);
        }
    }
}

// A tap on a row opens the diplomacy dialog for its rival; war declared there closes both windows
// while the row's tap is still being handled and ends the turn once. The list's rows outlive that
// tap and go at the next tick (the sanitizer build checks that nothing touches them after).
TEST_F(RelationsDialogTest, AnActFromARowClosesTheListAndEndsTheTurnOnce)
{
    Start({});
    Player* rival = DialogGame::Others()[0];
    const u16 before = rival->GetRecords().Count();
    ShowRelations("0 wait @RelationsDialog 1000\n+100 tap @RelationsDialog.RelationControl\n"
                  "+300 wait @DiplomacyDialog 1000\n+100 tap @DiplomacyDialog.WarButton\n");
    EXPECT_EQ(DiplomacyDialog::Current()->GetOther(), rival);
    EXPECT_EQ(game->Harness().App().ModalCount(), 0u);
    EXPECT_FALSE(RelationsDialog::Current()->IsOpen());
    EXPECT_TRUE(Session::Current()->IsTurnEnded());
    EXPECT_EQ(TurnEnds(), 1u);
    EXPECT_EQ(rival->GetRecords().Count(), before + 1);
    EXPECT_EQ(RelationsDialog::Current()->Rows().Count(), 0u);
    EXPECT_EQ(RelationsDialog::Current()->RetiredRows().Count(), 2u) << "the rows outlived the tap";
    Play("+100 wait @MapScreen 1000\n");
    EXPECT_EQ(RelationsDialog::Current()->RetiredRows().Count(), 0u);
}

// Golden pictures with two rivals and with five, on the small and the large screen.
TEST_F(RelationsDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
        for (const auto& [map, players] : {std::pair{"Fenreach", 3}, std::pair{"Sixfold", 6}})
        {
            Start({.map = map, .players = u16(players), .width = width, .height = height});
            Session::SetSelectedLand(person->GetLocation());
            Golden("relations-dialog-" + std::to_string(players - 1), "RelationsDialog",
                   [] { MapScreen::Current()->FindAction("Diplomacy")->ExecuteNoArg(); });
        }
}
