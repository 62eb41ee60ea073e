// The attack dialog over the whole game: the map screen's "Attack" action runs it for the selected
// land; it shows the land, its owner, the person's field army against what the person knows of the
// defenders and the person's choice of the quick battle; accepting stores that choice and attacks.

#include "app/dialogs/AttackDialog.h"
#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "app/screens/MapScreen.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/actions/Action.h"
#include "ui/controls/CheckBox.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/IntelList.h"
#include "world/session/Session.h"

namespace
{
constexpr const char* Accept = "+100 tap @AttackDialog.BottomFrame.ButtonsFrame.AcceptButton\n";
constexpr const char* Cancel = "+100 tap @AttackDialog.BottomFrame.ButtonsFrame.CancelButton\n";

void RunAttack()
{
    MapScreen::Current()->FindAction("Attack")->ExecuteNoArg();
}

bool Quick(Player* player)
{
    return player->GetOptions().GetBoolean(Player::QuickBattleOption, false);
}
} // namespace

class AttackDialogTest : public BattleDialogsFixture
{
protected:
    void Fight();
};

// The dialog shows the land, its owner and both armies: for an own land its garrison, for another
// what the person's scouts reported (nothing when they never went), and the person's choice of the
// quick battle. Cancelling changes nothing and ends nothing.
TEST_F(AttackDialogTest, TheDialogShowsWhatThePersonKnowsAndCancelChangesNothing)
{
    Start();
    Player* person = DialogGame::Current();
    Land* freeLand = FreeNeighbour();
    ASSERT_NE(freeLand, nullptr);
    SetArmy(freeLand->GetGuard(), {{"Militia", 5}});
    Land* scouted = DialogGame::FindLand([&](Land* land) { return land != freeLand && !land->GetOwner(); });
    ASSERT_NE(scouted, nullptr);
    ASSERT_TRUE(person->GetIntelligence().Record(scouted, scouted->GetGuard(), IntelList::CurrentTurnMark));
    struct Case
    {
        const char* name;
        Land* land;
        bool quick;
    };
    const Case cases[] = {
        {"an unscouted free land", freeLand, false},
        {"a scouted free land", scouted, true},
        {"the person's own land", person->GetLocation(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        person->GetOptions().SetBoolean(Player::QuickBattleOption, c.quick);
        std::string script = "0 wait @AttackDialog 1000\n";
        script += Cancel;
        EXPECT_TRUE(PlayDuring(script,
                               [&]
                               {
                                   auto* dialog = dynamic_cast<AttackDialog*>(
                                       game->Harness().Game().Forms().ShowForm("AttackDialog"));
                                   ASSERT_NE(dialog, nullptr);
                                   dialog->Run(c.land);
                               }));
        AttackDialog* dialog = AttackDialog::Current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(dialog->GetLand(), c.land);
        EXPECT_EQ(dynamic_cast<LandInfo*>(dialog->FindChild("LandInfo"))->GetLand(), c.land);
        EXPECT_EQ(dynamic_cast<PlayerInfo*>(dialog->FindChild("OwnerInfo"))->GetPlayer(),
                  Player::OwnerOf(c.land));
        EXPECT_EQ(dynamic_cast<ArmyInfo*>(dialog->FindChild("Campaign"))->GetArmy(), &person->GetCampaign());
        auto* guard = dynamic_cast<ArmyInfo*>(dialog->FindChild("Guard"));
        if (c.land == person->GetLocation())
            EXPECT_EQ(guard->GetArmy(), &c.land->GetGuard());
        else
            EXPECT_EQ(guard->GetIntel(), person->GetIntelligence().Find(c.land));
        EXPECT_EQ(dynamic_cast<CheckBox*>(dialog->FindChild("QuickCheck"))->IsChecked(), c.quick);
        EXPECT_EQ(Quick(person), c.quick);
        EXPECT_EQ(DialogGame::Current(), person);
        EXPECT_FALSE(Session::Current()->IsTurnEnded());
        EXPECT_EQ(freeLand->GetOwner(), nullptr);
    }
}

// The map screen's action runs the dialog for the selected land; accepted with the quick battle
// ticked it stores the choice and attacks: the battle waits in the battle dialog for the start,
// the victory dialog shows the losses, the land is the person's and the turn is over.
TEST_F(AttackDialogTest, AnAcceptedAttackIsFoughtInTheBattleDialog)
{
    for (bool small : {false, true})
    {
        SCOPED_TRACE(small ? "a small heap" : "a large heap");
        if (small)
            UseSmallHeap();
        Start();
        Fight();
        // The cache let the attack dialog go while its handler ran: it went when the handler ended.
        EXPECT_EQ(AttackDialog::Current() == nullptr, small);
        TearDown();
    }
}

// The attack of the test above, fought on the game Start made; on a small heap the form cache lets
// every hidden form go while the attack runs inside the attack dialog's handler.
void AttackDialogTest::Fight()
{
    Player* person = DialogGame::Current();
    Land* target = FreeNeighbour();
    ASSERT_NE(target, nullptr);
    SetArmy(person->GetCampaign(), {{"Knight", 30}, {"Archer", 20}});
    SetArmy(target->GetGuard(), {{"Militia", 2}});
    person->GetOptions().SetBoolean(Player::QuickBattleOption, false);
    Session::SetSelectedLand(target);
    std::string script = "0 wait @AttackDialog 1000\n"
                         "+100 tap @AttackDialog.QuickCheck\n";
    script += Accept;
    script += "+0 wait @BattleDialog 2000\n"
              "+100 tap @BattleDialog.BottomFrame.ButtonsFrame.StartButton\n"
              "+0 wait @VictoryDialog 600000\n"
              "+100 key 13\n";
    EXPECT_TRUE(PlayDuring(script, RunAttack));
    EXPECT_TRUE(Quick(person));
    EXPECT_EQ(Player::OwnerOf(target), person);
    EXPECT_TRUE(Session::Current()->IsTurnEnded());
    // A small heap may have let the hidden dialogs go since.
    const BattleDialog* battleDialog = BattleDialog::Current();
    EXPECT_TRUE(!battleDialog || !battleDialog->IsOpen());
    const VictoryDialog* victory = VictoryDialog::Current();
    EXPECT_TRUE(!victory || victory->GetDefenderLosses().TotalCount() == 2u);
}
