/*
 * Fills the battle summary from the current battle: both sides' combat skill names in one caption,
 * both flags, and each side's army in its own army panel; Refresh then only updates the two panels
 * again. The children are bound by name through the table below, and nothing changes while no
 * battle is current.
 */
#include "app/panels/BattleSummary.h"

#include "app/panels/ArmyInfo.h"
#include "battle/core/Battle.h"
#include "battle/units/BattleSide.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/people/Skills.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"

namespace
{
// A missing side counts as combat 0.
const char* CombatName(const BattleSide* side)
{
    return SkillLevelName(u8(side ? side->GetCombat() : 0));
}
} // namespace

const BoundChild BattleSummary::BoundChildren[] = {
    RequiredChild<&BattleSummary::skillsLabel>("SkillsLabel", "ss"),
    RequiredChild<&BattleSummary::invaderFlagImage>("InvaderFlag"),
    RequiredChild<&BattleSummary::defenderFlagImage>("DefenderFlag"),
    RequiredChild<&BattleSummary::campaignInfo>("CampaignInfo"),
    RequiredChild<&BattleSummary::guardInfo>("GuardInfo"),
};

const ChildBindings BattleSummary::Bindings(BoundChildren);

BattleSummary::BattleSummary(Frame* parent, const Node& node) : CompositePanel(parent, node, ClassNameText) {}

void BattleSummary::SetBattle()
{
    const Battle* battle = Battle::Current();
    if (!battle)
        return;
    const BattleSide* invaderSide = battle->GetInvaderSide();
    const BattleSide* defenderSide = battle->GetDefenderSide();
    skillsLabel->SetCaption(nullptr, CombatName(invaderSide), CombatName(defenderSide));
    // A free land's defender shows the world's free flag undyed, not in the colour of whoever
    // defended the battle before.
    invaderFlag.Show(invaderFlagImage, battle->GetInvader(), WorldPicture("FreeFlag"));
    defenderFlag.Show(defenderFlagImage, battle->GetDefender(), WorldPicture("FreeFlag"));
    // A missing side gives its panel no army, so that panel shows its null text.
    campaignInfo->SetArmy(invaderSide ? invaderSide->GetArmy() : nullptr);
    guardInfo->SetArmy(defenderSide ? defenderSide->GetArmy() : nullptr);
}

void BattleSummary::Refresh()
{
    // Keeps the armies SetBattle gave and only recounts and redraws them.
    campaignInfo->UpdateInfo();
    guardInfo->UpdateInfo();
}
