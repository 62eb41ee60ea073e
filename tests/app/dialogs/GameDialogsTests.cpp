// The army, spy and trade dialogs over a new game on Fenreach, each opened as the map screen opens
// it, on the small and the large screen: golden pictures of every one.

#include "app/GameApplication.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/support/DialogGame.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "world/map/Land.h"
#include "world/players/IntelList.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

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
