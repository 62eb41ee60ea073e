// The diplomacy dialog over a running game: its buttons follow the standing between the person and
// the rival, every act is confirmed (when the preference says so), closes the windows and ends the
// turn once, and an alliance the rating does not allow is refused after the windows closed.

#include "app/dialogs/DiplomacyDialog.h"
#include "app/screens/MapScreen.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
DiplomacyLevel* Level(const char* id)
{
    for (DiplomacyLevel* level : World::Current()->GetDiplomacyLevels())
        if (level->HasId(id))
            return level;
    return nullptr;
}

// The relation between the two set to the level and then the rating.
void Stand(Player* a, Player* b, const char* level, u8 rating)
{
    Relation* relation = Player::GetRelation(a, b);
    ASSERT_NE(relation, nullptr);
    relation->SetLevel(Level(level));
    relation->SetRating(rating);
    ASSERT_TRUE(relation->GetLevel()->HasId(level)) << level << " " << int(rating);
}

const char* const CloseScript = "0 wait @DiplomacyDialog 1000\n+100 key 27\n";

class DiplomacyDialogTest : public SessionFixture
{
protected:
    // The map screen's action on a land of the rival, with the script's input.
    // A preparation may run first, just before the action.
    void Deal(Player* rival, const std::string& script, const std::function<void()>& before = {})
    {
        Land* land = DialogGame::FindLand([rival](Land* each) { return each->GetOwner() == rival; });
        ASSERT_NE(land, nullptr);
        Session::SetSelectedLand(land);
        During(script,
               [&]
               {
                   if (before)
                       before();
                   MapScreen::Current()->FindAction("Diplomacy")->ExecuteNoArg();
               });
    }
};

struct ButtonCase
{
    const char* level;
    u8 rating;
    // Whether the person has an ally elsewhere.
    bool allied;
    // Shown and enabled, for the alliance, breakup, peace and war buttons in that order.
    bool shown[4];
    bool enabled[4];
};
} // namespace

// The table of the standings: allied, only the alliance's end; at war, only peace; otherwise war,
// and an alliance only with a rating at the alliance's minimum and no ally elsewhere.
TEST_F(DiplomacyDialogTest, TheButtonsFollowTheStanding)
{
    Start({});
    const ButtonCase cases[] = {
        {"Alliance", 90, false, {true, true, false, false}, {false, true, false, false}},
        {"War", 10, false, {false, false, true, true}, {false, false, true, false}},
        {"Friendly", 85, false, {true, false, false, true}, {true, false, false, true}},
        {"Friendly", 79, false, {true, false, false, true}, {false, false, false, true}},
        {"Friendly", 85, true, {true, false, false, true}, {false, false, false, true}},
        {"Hostile", 30, false, {true, false, false, true}, {false, false, false, true}},
    };
    const std::vector<Player*> others = DialogGame::Others();
    ASSERT_GE(others.size(), 2u);
    for (const ButtonCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.rating) + (c.allied ? " allied" : ""));
        Stand(person, others[0], c.level, c.rating);
        if (c.allied)
            Stand(person, others[1], "Alliance", 90);
        else
            Stand(person, others[1], "Neutral", 50);
        Deal(others[0], CloseScript);
        DiplomacyDialog* dialog = DiplomacyDialog::Current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetOther(), others[0]);
        const Component* buttons[] = {dialog->AllianceButton(), dialog->BreakupButton(),
                                      dialog->PeaceButton(), dialog->WarButton()};
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(buttons[i]->IsVisible(), c.shown[i]);
            if (c.shown[i])
            {
                EXPECT_EQ(buttons[i]->IsEnabled(), c.enabled[i]);
            }
        }
        EXPECT_FALSE(Session::Current()->IsTurnEnded());
    }
}

// Each act closes every window and ends the turn once, with one record for the rival; with the
// preference on, the question comes first and a refusal leaves the dialog open and the turn going.
TEST_F(DiplomacyDialogTest, EachActEndsTheTurnOnce)
{
    struct Act
    {
        const char* level;
        u8 rating;
        const char* button;
    };
    const Act acts[] = {{"Friendly", 85, "AllianceButton"},
                        {"Alliance", 90, "BreakupButton"},
                        {"War", 10, "PeaceButton"},
                        {"Neutral", 50, "WarButton"}};
    for (const Act& act : acts)
    {
        for (bool confirm : {false, true})
        {
            SCOPED_TRACE(std::string(act.button) + (confirm ? " confirmed" : ""));
            Start({.confirm = confirm});
            Player* rival = DialogGame::Others()[0];
            Stand(person, rival, act.level, act.rating);
            const u16 before = rival->GetRecords().Count();
            std::string press = std::string("+100 tap @DiplomacyDialog.") + act.button + "\n";
            if (confirm)
            {
                // Refused first: the dialog stays and nothing is sent.
                Deal(rival, "0 wait @DiplomacyDialog 1000\n" + press +
                                "+300 wait @MessageBox 1000\n+100 tap @MessageBox.ButtonsFrame.NoButton\n"
                                "+300 wait @DiplomacyDialog 1000\n" +
                                "+100 tap @DiplomacyDialog.BottomFrame.ButtonsFrame.CancelButton\n");
                EXPECT_EQ(rival->GetRecords().Count(), before);
                EXPECT_EQ(TurnEnds(), 0u);
                press += "+300 wait @MessageBox 1000\n+100 tap @MessageBox.ButtonsFrame.YesButton\n";
            }
            Deal(rival, "0 wait @DiplomacyDialog 1000\n" + press);
            EXPECT_EQ(game->Harness().App().ModalCount(), 0u);
            EXPECT_FALSE(DiplomacyDialog::Current()->IsOpen());
            EXPECT_TRUE(Session::Current()->IsTurnEnded());
            EXPECT_EQ(TurnEnds(), 1u);
            EXPECT_EQ(rival->GetRecords().Count(), before + 1);
        }
    }
}

// An alliance offered while the rating allowed it, but which fell below the alliance's minimum
// before the tap, closes the windows, is refused by the world and leaves the turn going.
TEST_F(DiplomacyDialogTest, AnAllianceBelowTheMinimumIsRefusedAfterTheWindowsClosed)
{
    Start({});
    Player* rival = DialogGame::Others()[0];
    Stand(person, rival, "Friendly", 85);
    const u16 before = rival->GetRecords().Count();
    Deal(rival, "0 wait @DiplomacyDialog 1000\n+300 tap @DiplomacyDialog.AllianceButton\n",
         [&] { After(100, [&] { Player::GetRelation(person, rival)->SetRating(70); }); });
    EXPECT_EQ(game->Harness().App().ModalCount(), 0u);
    EXPECT_FALSE(DiplomacyDialog::Current()->IsOpen());
    EXPECT_EQ(rival->GetRecords().Count(), before);
    EXPECT_FALSE(Session::Current()->IsTurnEnded());
    EXPECT_EQ(TurnEnds(), 0u);
}

// Golden pictures of the dialog allied, at war and at peace (where an alliance may be offered), on
// the small and the large screen.
TEST_F(DiplomacyDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
    {
        Start({.width = width, .height = height});
        Player* rival = DialogGame::Others()[0];
        const std::pair<const char*, u8> standings[] = {{"Alliance", 90}, {"War", 10}, {"Friendly", 85}};
        for (const auto& [level, rating] : standings)
        {
            Stand(person, rival, level, rating);
            Golden(std::string("diplomacy-dialog-") + level, "DiplomacyDialog",
                   [&] { DiplomacyDialog::Run(rival); });
        }
    }
}
