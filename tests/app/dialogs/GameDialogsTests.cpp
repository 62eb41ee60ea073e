// The army, spy and trade dialogs over a new game on Fenreach, each opened as the map screen opens
// it: golden pictures of every one on the small, the large and the square screen, and what the
// person does in them: a recruit into the field army refused at the end-of-turn question, the
// field army disbanded from the upkeep, a scouting attempt that succeeds.

#include "app/GameApplication.h"
#include "app/dialogs/RecruitDialog.h"
#include "app/dialogs/ScoutSuccessDialog.h"
#include "app/dialogs/UpkeepDialog.h"
#include "app/panels/ArmyInfo.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/support/DialogGame.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/controls/CheckBox.h"
#include "ui/forms/Form.h"
#include "world/economy/Stock.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/IntelList.h"
#include "world/players/LandIntel.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// The person's location, a land of someone else without a fortress, and a computer player's land
// with a fortress when the map has one (else the other).
struct Lands
{
    Land* location = nullptr;
    Land* foreign = nullptr;
    Land* fortified = nullptr;
};

Lands FindLands(Player* person)
{
    Lands lands;
    lands.location = person->GetLocation();
    lands.foreign = DialogGame::FindLand([person](Land* land)
                                         { return Player::OwnerOf(land) != person && !land->GetFortress(); });
    lands.fortified = DialogGame::FindLand(
        [person](Land* land)
        {
            Player* owner = Player::OwnerOf(land);
            return owner && owner != person && land->GetFortress();
        });
    if (!lands.fortified)
        lands.fortified = lands.foreign;
    return lands;
}

struct GoldenCase
{
    const char* name;
    // The land selected first.
    Land* Lands::*land;
    // The form opened, and the taps that lead from it to the one shown.
    const char* form;
    const char* steps;
    const char* shown;
    // Keys that close what is open afterwards.
    const char* closing;
};

const GoldenCase Cases[] = {
    {"recruit-dialog", &Lands::location, "RecruitDialog", "", "RecruitDialog", "+0 key 27\n"},
    {"military-dialog", &Lands::location, "RecruitDialog",
     "+0 tap @RecruitDialog.Kinds.Archer.BranchButton\n", "MilitaryDialog", "+0 tap 4 4\n+300 key 27\n"},
    {"transfer-dialog", &Lands::location, "TransferDialog", "", "TransferDialog", "+0 key 27\n"},
    {"upkeep-dialog", &Lands::location, "UpkeepDialog", "", "UpkeepDialog", "+0 key 27\n"},
    {"disband-dialog", &Lands::location, "UpkeepDialog",
     "+0 tap @UpkeepDialog.BottomFrame.ButtonsFrame.DisbandButton\n", "DisbandDialog",
     "+0 key 27\n+300 key 27\n"},
    {"robbery-dialog", &Lands::fortified, "RobberyDialog", "", "RobberyDialog", "+0 key 27\n"},
    {"scout-dialog", &Lands::foreign, "ScoutDialog", "", "ScoutDialog", "+0 key 27\n"},
    {"scout-success-dialog", &Lands::foreign, "ScoutSuccessDialog", "", "ScoutSuccessDialog", "+0 key 27\n"},
    {"trade-dialog", &Lands::location, "TradeDialog", "", "TradeDialog", "+0 key 27\n"},
    {"auto-trade-dialog", &Lands::location, "TradeDialog",
     "+0 tap @TradeDialog.BottomFrame.ButtonsFrame.ChoicesButton\n", "AutoTradeDialog",
     "+0 key 27\n+300 key 27\n"},
};
} // namespace

// Every dialog at the person's first turn, with a field army and a scouting report to show.
TEST(GameDialogsTest, TheDialogsLookAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}, {240, 240}};
    for (const auto& screen : screens)
    {
        DialogGame::Setup setup;
        setup.width = screen[0];
        setup.height = screen[1];
        // A plain screen in front of the map screen, its edges beyond the screen's, so that only the
        // dialogs are pictured.
        setup.files = {{"Data/Forms/Backdrop.dat",
                        "Backdrop : Dialog { .Style(System); .TopLeft(-64, -64); .Extent(1200, 1600); }\n"}};
        DialogGame game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = game.Harness().App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        game.Harness().App().Update();
        Player* person = DialogGame::Current();
        const Lands lands = FindLands(person);
        ASSERT_TRUE(lands.location && lands.foreign);
        person->GetCampaign().Set(0, 24);
        person->GetCampaign().Set(1, 6);
        (void)person->GetIntelligence().Record(lands.foreign, lands.foreign->GetGuard(),
                                               IntelList::CurrentTurnMark);
        for (const GoldenCase& golden : Cases)
        {
            const std::string name =
                std::string(golden.name) + "-" + std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
            SCOPED_TRACE(name);
            DialogGame::Select(lands.*golden.land);
            std::string script = std::string("0 wait @") + golden.form + " 1000\n" + golden.steps +
                                 "+300 wait @" + golden.shown + " 1000\n+100 shot " +
                                 GoldenPicture::ShotPath(name) + "\n" + golden.closing;
            std::string error;
            EXPECT_TRUE(game.Harness().PlayDuring(
                script,
                [&]
                {
                    if (Form* form = game.Harness().Game().Forms().ShowForm(golden.form))
                        form->Open();
                },
                error))
                << error;
            EXPECT_EQ(GoldenPicture::Compare(name), "");
        }
        delete backdrop;
    }
}

namespace
{
std::string Text(const String& text)
{
    return text.CStr() ? text.CStr() : "";
}

} // namespace

// Recruiting into the field army ends the turn, so the game asks first. Refused, nothing is
// recruited or paid, the turn goes on, and the dialog is back with the order as it was.
TEST(GameDialogsTest, AFieldRecruitRefusedAtTheEndOfTurnQuestionBuysNothing)
{
    DialogGame::Setup setup;
    setup.preferences.confirmEndTurn = true;
    DialogGame game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Player* person = DialogGame::Current();
    Land* home = person->GetLocation();
    ASSERT_NE(home, nullptr);
    DialogGame::Select(home);
    const std::string stock = Text(person->GetStock().ToText());
    const std::string campaign = Text(person->GetCampaign().ToText());
    const std::string recruits = Text(home->GetRecruits().ToText());
    const i16 population = home->GetPopulation();
    // A tap in the middle of the first kind's "more" spin orders one.
    const std::string script = "0 wait @RecruitDialog 1000\n+100 tap @RecruitDialog.Kinds.Militia.RightSpin\n"
                               "+100 tap @RecruitDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                               "+300 wait @MessageBox 1000\n+100 tap @MessageBox.ButtonsFrame.NoButton\n"
                               "+300 wait @RecruitDialog 1000\n+100 key 27\n";
    std::string error;
    ASSERT_TRUE(game.RunAction("Recruit", script, error)) << error;
    RecruitDialog* dialog = RecruitDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Total(), 1u) << "the order as it was";
    EXPECT_FALSE(dynamic_cast<CheckBox*>(dialog->FindChild("GuardCheck"))->IsChecked())
        << "into the field army";
    EXPECT_EQ(Text(person->GetStock().ToText()), stock);
    EXPECT_EQ(Text(person->GetCampaign().ToText()), campaign);
    EXPECT_EQ(Text(home->GetRecruits().ToText()), recruits);
    EXPECT_EQ(home->GetPopulation(), population);
    EXPECT_EQ(person->GetTurnDone(), 0u);
    EXPECT_EQ(DialogGame::Current(), person);
}

// The field army disbanded from the upkeep dialog: the troops go back to their land's people,
// their gear's scrap value to the treasury, and the upkeep dialog shows no field army, its upkeep
// gone from the whole, and no disband button to press.
TEST(GameDialogsTest, DisbandingFromTheUpkeepSendsTheFieldArmyHome)
{
    DialogGame game({});
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Player* person = DialogGame::Current();
    Land* home = person->GetLocation();
    ASSERT_NE(home, nullptr);
    DialogGame::Select(home);
    person->GetCampaign().Set(0, 24);
    person->GetCampaign().Set(1, 6);
    Stock treasury = person->GetStock();
    treasury.Add(person->GetCampaign().ScrapSum());
    const Stock campaignUpkeep = person->GetCampaign().UpkeepSum();
    ASSERT_FALSE(Text(campaignUpkeep.ToText()).empty());
    const i32 population = home->GetPopulation() + person->GetCampaign().TotalCount();

    std::string error;
    ASSERT_TRUE(game.RunAction("ShowUpkeep",
                               "0 wait @UpkeepDialog 1000\n"
                               "+100 tap @UpkeepDialog.BottomFrame.ButtonsFrame.DisbandButton\n"
                               "+300 wait @DisbandDialog 1000\n"
                               "+100 tap @DisbandDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                               "+300 wait @UpkeepDialog 1000\n+100 key 27\n",
                               error))
        << error;
    EXPECT_TRUE(person->GetCampaign().IsEmpty());
    EXPECT_EQ(home->GetPopulation(), population);
    EXPECT_EQ(Text(person->GetStock().ToText()), Text(treasury.ToText()));
    EXPECT_EQ(person->GetTurnDone(), 0u);

    UpkeepDialog* upkeep = UpkeepDialog::Current();
    ASSERT_NE(upkeep, nullptr);
    EXPECT_TRUE(upkeep->Campaign().IsEmpty());
    EXPECT_EQ(Text(upkeep->CampaignUpkeep().ToText()), "");
    EXPECT_EQ(Text(upkeep->OverallUpkeep().ToText()), Text(person->GetForces().UpkeepSum().ToText()));
    const auto* campaignInfo = dynamic_cast<const ArmyInfo*>(upkeep->FindChild("CampaignInfo"));
    ASSERT_TRUE(campaignInfo && campaignInfo->ShownArmy());
    EXPECT_TRUE(campaignInfo->ShownArmy()->IsEmpty());
    const Component* disband = upkeep->FindChild("DisbandButton");
    ASSERT_NE(disband, nullptr);
    EXPECT_FALSE(disband->IsEnabled());
}

// A scouting attempt that succeeds (the chance drawn under it) shows the success dialog with the
// garrison as the scouts counted it: the person's report of the land, this turn's, whose counts
// lie within the spread of the live garrison.
TEST(GameDialogsTest, TheScoutsShowTheGarrisonTheyCounted)
{
    DialogGame game({});
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Player* person = DialogGame::Current();
    Land* target = DialogGame::FindLand(
        [person](Land* land)
        { return Player::OwnerOf(land) != person && !land->GetFortress() && !land->GetGuard().IsEmpty(); });
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(person->GetIntelligence().Find(target), nullptr);
    DialogGame::Select(target);
    const u8 chance = person->ScoutChance(target);
    ASSERT_GT(chance, 0u);
    // A seed whose first draws all fall under the chance, whatever else draws before the attempt.
    unsigned seed = 1;
    for (;; ++seed)
    {
        std::srand(seed);
        int under = 0;
        while (under < 8 && std::rand() % 100 < chance)
            ++under;
        if (under == 8)
            break;
    }
    std::srand(seed);
    std::string error;
    ASSERT_TRUE(game.RunAction("Scout",
                               "0 wait @ScoutDialog 1000\n"
                               "+100 tap @ScoutDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                               "+300 wait @ScoutSuccessDialog 1000\n+100 key 27\n",
                               error))
        << error;
    const LandIntel* report = person->GetIntelligence().Find(target);
    ASSERT_NE(report, nullptr);
    ScoutSuccessDialog* success = ScoutSuccessDialog::Current();
    ASSERT_NE(success, nullptr);
    const auto* guard = dynamic_cast<const ArmyInfo*>(success->FindChild("GuardInfo"));
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->GetIntel(), report);
    ASSERT_EQ(guard->ShownArmy(), &report->GetArmy());
    const Army& seen = *guard->ShownArmy();
    const Army& real = target->GetGuard();
    ASSERT_EQ(seen.Count(), real.Count());
    for (u16 i = 0; i < real.Count(); ++i)
    {
        SCOPED_TRACE(i);
        // The spread is at most a quarter of each count, by the person's intrigue.
        EXPECT_LE(seen.Get(i), real.Get(i) + real.Get(i) / 4 + 1);
        EXPECT_GE(seen.Get(i) + real.Get(i) / 4 + 1, real.Get(i));
    }
    EXPECT_FALSE(seen.IsEmpty());
}
