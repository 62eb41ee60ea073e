// The defend dialog over the whole game, through the attack itself: a hotseat game of two people,
// one of whom attacks as a person or stands in for a computer. The defender may yield only a land
// without a fortress next to one of its own; the quick battle is the defender's choice only against
// a computer.

#include "app/dialogs/DefeatDialog.h"
#include "app/dialogs/DefendDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
bool IsQuickBattle(Player* player)
{
    return player->GetOptions().GetBoolean(Player::QuickBattleOption, false);
}
} // namespace

class DefendDialogTest : public BattleDialogsFixture
{
};

TEST_F(DefendDialogTest, TheDefenderFightsOrYieldsAsTheRulesAllow)
{
    struct Case
    {
        const char* name;
        // The attacker plays as a person; otherwise it stands in for a computer.
        bool personAttacks;
        // The defender holds a land next to the attacked one.
        bool neighbour;
        // The defender's answer: yield (the cancel button) or fight.
        bool yield;
    };
    const Case cases[] = {
        {"a computer attacks, the defender yields", false, true, true},
        {"a computer attacks, the defender fights in the battle dialog", false, true, false},
        {"a computer attacks a land alone: it must be fought for", false, false, false},
        {"a person attacks a person", true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start(true, 2);
        Player* attacker = DialogGame::Current();
        Player* defender = OtherPlayer();
        ASSERT_NE(defender, nullptr);
        ASSERT_TRUE(defender->IsHuman());
        Land* location = attacker->GetLocation();
        Land* target = GiveNeighbourTo(defender);
        ASSERT_NE(target, nullptr);
        Land* beside = nullptr;
        for (Land* land : target->GetNeighbors())
            if (land && !land->GetOwner() && land != location && !beside)
                beside = land;
        ASSERT_NE(beside, nullptr);
        if (c.neighbour)
            defender->AddLand(beside);
        SetArmy(target->GetGuard(), {{"Militia", 4}});
        SetArmy(attacker->GetCampaign(), {{"Knight", 30}});
        attacker->GetOptions().SetBoolean(Player::QuickBattleOption, true);
        defender->GetOptions().SetBoolean(Player::QuickBattleOption, false);
        SetHuman(*attacker, c.personAttacks);
        ASSERT_TRUE(attacker->CanReach(target));

        std::string script;
        if (c.personAttacks)
            script += "0 wait @TurnDialog 1000\n+100 key 13\n";
        script += "+0 wait @DefendDialog 1000\n";
        if (!c.personAttacks)
            script += "+100 tap @DefendDialog.QuickCheck\n";
        if (!c.neighbour)
            // Escape does nothing while the defender may not yield.
            script += "+100 key 27\n+300 wait @DefendDialog 100\n";
        script +=
            c.yield ? "+100 tap @DefendDialog.BottomFrame.ButtonsFrame.CancelButton\n" : "+100 key 13\n";
        if (c.personAttacks)
            script += "+0 wait @TurnDialog 1000\n+100 key 13\n";
        if (!c.yield)
            script += "+0 wait @BattleDialog 2000\n"
                      "+100 tap @BattleDialog.BottomFrame.ButtonsFrame.StartButton\n"
                      "+0 wait @" +
                      std::string(c.personAttacks ? "VictoryDialog" : "DefeatDialog") +
                      " 600000\n+100 key 13\n";
        u32 result = 0;
        EXPECT_TRUE(PlayDuring(script, [&] { result = attacker->Attack(target); }));
        EXPECT_EQ(result, 1u);
        DefendDialog* dialog = DefendDialog::Current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetResult(), c.yield ? 0 : 1);
        EXPECT_EQ(dialog->CancelButton()->IsEnabled(), c.neighbour);
        auto* quick = dynamic_cast<CheckBox*>(dialog->FindChild("QuickCheck"));
        EXPECT_EQ(quick->IsEnabled(), !c.personAttacks);
        // Between people the defender's choice is neither made nor stored.
        EXPECT_EQ(IsQuickBattle(defender), !c.personAttacks && !c.yield);
        EXPECT_EQ(Player::OwnerOf(target), attacker);
        EXPECT_TRUE(Session::Current()->IsTurnEnded());
        game.reset();
    }
}
