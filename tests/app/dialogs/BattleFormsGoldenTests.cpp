// Golden pictures of the battle dialogs on the small screen upright and turned, the square screen
// and the large screen, each filled as a game fills it: the attack on a free land, the defence of a
// computer's land, the battle dialog on that battle, the victory and the defeat with losses, and
// the allocate and options dialogs on a fortress of the person's.

#include "app/FormCache.h"
#include "app/dialogs/AttackDialog.h"
#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/DefeatDialog.h"
#include "app/dialogs/DefendDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "tests/app/dialogs/FortressViewFixture.h"
#include "tests/media/support/GoldenPicture.h"
#include "world/military/Army.h"
#include "world/session/Session.h"

using namespace FortressView;

class BattleFormsGoldenTest : public FortressViewFixture
{
protected:
    // Runs the call, which opens the form, and takes the picture; then the key closes it (a modal
    // form) or the call after does (the battle dialog).
    void Shoot(const std::string& name, const char* form, const char* key, const std::function<void()>& call)
    {
        SCOPED_TRACE(name);
        std::string script =
            "0 wait @" + std::string(form) + " 1000\n+200 shot " + GoldenPicture::ShotPath(name) + "\n";
        if (key)
            script += std::string("+0 key ") + key + "\n";
        if (key)
            EXPECT_TRUE(PlayDuring(script, call));
        else
        {
            call();
            EXPECT_TRUE(Play(script));
        }
        EXPECT_EQ(GoldenPicture::Compare(name), "");
    }
};

TEST_F(BattleFormsGoldenTest, EachDialogLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}};
    for (const auto& screen : screens)
    {
        const std::string size = std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
        SCOPED_TRACE(size);
        Start(false, 4, screen[0], screen[1]);
        Player* person = DialogGame::Current();
        Player* computer = nullptr;
        for (Player* player : Session::Current()->GetPlayers())
            if (player != person && !computer)
                computer = player;
        ASSERT_NE(computer, nullptr);
        Land* target = FreeNeighbour();
        ASSERT_NE(target, nullptr);
        SetArmy(target->GetGuard(), {{"Militia", 12}, {"Archer", 5}});
        SetArmy(person->GetCampaign(), {{"Militia", 20}, {"Archer", 8}, {"Knight", 4}});
        person->GetOptions().SetBoolean(Player::QuickBattleOption, true);
        FormCache& forms = game->Harness().Game().Forms();

        Shoot("attack-dialog-" + size, "AttackDialog", "27",
              [&] { dynamic_cast<AttackDialog*>(forms.ShowForm("AttackDialog"))->Run(target); });
        Shoot("defend-dialog-" + size, "DefendDialog", "13",
              [&] {
                  (void)dynamic_cast<DefendDialog*>(forms.ShowForm("DefendDialog"))
                      ->Run(computer->GetLocation());
              });

        BattleMap* map = new BattleMap(target);
        Battle* battle = new Battle(person);
        Shoot("battle-dialog-" + size, "BattleDialog", nullptr,
              [&] { forms.ShowForm("BattleDialog")->Open(); });
        battle->End();
        BattleDialog::Current()->Close();
        delete battle;
        delete map;

        Army lost;
        SetArmy(lost, {{"Militia", 6}, {"Archer", 1}});
        Army killed;
        SetArmy(killed, {{"Militia", 12}, {"Archer", 5}});
        Shoot("victory-dialog-" + size, "VictoryDialog", "13",
              [&] {
                  dynamic_cast<BattleResultDialog*>(forms.ShowForm("VictoryDialog"))
                      ->Fill(target, lost, killed);
              });
        Shoot("defeat-dialog-" + size, "DefeatDialog", "13",
              [&]
              {
                  dynamic_cast<BattleResultDialog*>(forms.ShowForm("DefeatDialog"))
                      ->Fill(computer->GetLocation(), killed, lost);
              });

        Land* land = Fortify(FindBlueprint(true), false);
        ASSERT_NE(land, nullptr);
        Land* other = Fortify(FindBlueprint(false), true);
        ASSERT_NE(other, nullptr);
        person->GetStock().ClearToWorld();
        person->GetStock().Add(FindBlueprint(true)->GetMoat()->GetCost());
        SetQuantity(person->GetStock(), "Crowns", 420);
        SetQuantity(person->GetStock(), "Timber", 30);
        SetQuantity(person->GetStock(), "Stone", 12);
        SetQuantity(land->GetFortress()->GetStock(), "Timber", 6);
        // The stocks were set behind the map screen's back: it is repainted to show them.
        if (MapScreen* screen = MapScreen::Current())
            screen->Invalidate();
        OpenView(land);
        Shoot("allocate-dialog-" + size, "AllocateDialog", "27",
              [&] { forms.ShowForm("AllocateDialog")->Open(); });
        Shoot("options-dialog-" + size, "OptionsDialog", "27",
              [&] { forms.ShowForm("OptionsDialog")->Open(); });
        CloseView();
        game.reset();
        used.clear();
    }
}
