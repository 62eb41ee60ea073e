// The victory and the defeat dialogs over the whole game, through the attack itself in a hotseat
// game of two people, one of whom attacks as a person or stands in for a computer: the person's
// side is told its victory or defeat (the attacker's side when both are people), with the losses of
// both sides; the music stops; one button closes it.

#include "app/dialogs/BattleResultDialog.h"
#include "app/dialogs/DefeatDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/PlayerInfo.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/text/String.h"
#include "media/sound/SoundSystem.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/controls/Button.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
std::string Text(const Army& army)
{
    const String text = army.ToText();
    return text.CStr() ? text.CStr() : "";
}
} // namespace

class BattleResultDialogTest : public BattleDialogsFixture
{
};

TEST_F(BattleResultDialogTest, ThePersonsSideIsToldItsVictoryOrDefeat)
{
    struct Case
    {
        const char* name;
        bool personAttacks;
        bool attackerWins;
        bool victory;
    };
    const Case cases[] = {
        {"a person attacks a person and wins", true, true, true},
        {"a person attacks a person and loses", true, false, false},
        {"a computer beats the person", false, true, false},
        {"the person holds against a computer", false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start(true, 2);
        Player* attacker = DialogGame::Current();
        Player* defender = OtherPlayer();
        ASSERT_NE(defender, nullptr);
        Land* target = GiveNeighbourTo(defender);
        ASSERT_NE(target, nullptr);
        SetArmy(target->GetGuard(), {{"Militia", c.attackerWins ? u16(2) : u16(40)}, {"Archer", 0}});
        SetArmy(attacker->GetCampaign(), {{"Knight", c.attackerWins ? u16(30) : u16(1)}});
        const Army attackerBefore = attacker->GetCampaign();
        const Army defenderBefore = target->GetGuard();
        attacker->GetOptions().SetBoolean(Player::QuickBattleOption, true);
        defender->GetOptions().SetBoolean(Player::QuickBattleOption, true);
        SetHuman(*attacker, c.personAttacks);
        if (SoundSystem* sounds = SoundSystem::Current())
            sounds->PlayMusic(sounds->FindSound("Ui.Click"));

        const char* result = c.victory ? "VictoryDialog" : "DefeatDialog";
        std::string script;
        if (c.personAttacks)
            script += "0 wait @TurnDialog 1000\n+100 key 13\n";
        script += "+0 wait @DefendDialog 1000\n+100 key 13\n";
        if (c.personAttacks)
            script += "+0 wait @TurnDialog 1000\n+100 key 13\n";
        script += "+0 wait @BattleDialog 2000\n"
                  "+100 tap @BattleDialog.BottomFrame.ButtonsFrame.StartButton\n"
                  "+0 wait @" +
                  std::string(result) + " 600000\n+100 key 13\n";
        EXPECT_TRUE(PlayDuring(script, [&] { (void)attacker->Attack(target); }));
        BattleResultDialog* dialog = c.victory ? static_cast<BattleResultDialog*>(VictoryDialog::Current())
                                               : static_cast<BattleResultDialog*>(DefeatDialog::Current());
        ASSERT_NE(dialog, nullptr);
        const bool otherMade =
            c.victory ? DefeatDialog::Current() != nullptr : VictoryDialog::Current() != nullptr;
        EXPECT_FALSE(otherMade) << "the other is never shown";
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_FALSE(dialog->AcceptButton()->IsVisible());
        EXPECT_TRUE(dialog->CancelButton()->IsDefault());
        EXPECT_EQ(dynamic_cast<PlayerInfo*>(dialog->FindChild("Invader"))->GetPlayer(), attacker);
        EXPECT_EQ(dynamic_cast<PlayerInfo*>(dialog->FindChild("Defender"))->GetPlayer(), defender);
        EXPECT_EQ(dynamic_cast<ArmyInfo*>(dialog->FindChild("Campaign"))->GetArmy(),
                  &dialog->GetInvaderLosses());
        EXPECT_EQ(dynamic_cast<ArmyInfo*>(dialog->FindChild("Guard"))->GetArmy(),
                  &dialog->GetDefenderLosses());
        // The losses of both sides, the loser's halved survivors counted among them (a winner's
        // veterans are promoted afterwards, so only a beaten attacker's army still tells them).
        Army attackerLost = attackerBefore;
        attackerLost.Subtract(attacker->GetCampaign());
        Army defenderLost = defenderBefore;
        defenderLost.Subtract(target->GetGuard());
        if (!c.attackerWins)
        {
            EXPECT_EQ(Text(dialog->GetInvaderLosses()), Text(attackerLost));
        }
        EXPECT_EQ(Text(dialog->GetDefenderLosses()), Text(defenderLost));
        EXPECT_GT(dialog->GetInvaderLosses().TotalCount() + dialog->GetDefenderLosses().TotalCount(), 0u);
        EXPECT_EQ(Player::OwnerOf(target), c.attackerWins ? attacker : defender);
        SoundSystem* sounds = SoundSystem::Current();
        EXPECT_TRUE(!sounds || !sounds->Music());
        game.reset();
    }
}
