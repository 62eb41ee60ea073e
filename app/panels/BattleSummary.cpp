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
constexpr BoundChild BattleSummaryChildren[] = {
    {"SkillsLabel", true, "ss"}, {"InvaderFlag", true}, {"DefenderFlag", true},
    {"CampaignInfo", true},      {"GuardInfo", true},
};

const char* CombatName(const BattleSide* side)
{
    return SkillLevelName(u8(side ? side->GetCombat() : 0));
}
} // namespace

const ChildBindings BattleSummary::Bindings(BattleSummaryChildren);

BattleSummary::BattleSummary(Frame* parent, const Node& node) : CompositePanel(parent, node, ClassNameText) {}

void BattleSummary::BindChildren()
{
    skillsLabel = dynamic_cast<Label*>(FindChild("SkillsLabel"));
    invaderFlagImage = dynamic_cast<Image*>(FindChild("InvaderFlag"));
    defenderFlagImage = dynamic_cast<Image*>(FindChild("DefenderFlag"));
    campaignInfo = dynamic_cast<ArmyInfo*>(FindChild("CampaignInfo"));
    guardInfo = dynamic_cast<ArmyInfo*>(FindChild("GuardInfo"));
}

void BattleSummary::SetBattle()
{
    const Battle* battle = Battle::Current();
    if (!battle)
        return;
    const BattleSide* invaderSide = battle->GetInvaderSide();
    const BattleSide* defenderSide = battle->GetDefenderSide();
    if (skillsLabel)
        skillsLabel->SetCaption(nullptr, CombatName(invaderSide), CombatName(defenderSide));
    // A free land's defender shows the world's free flag undyed, not in the colour of whoever
    // defended the battle before.
    invaderFlag.Show(invaderFlagImage, battle->GetInvader(), WorldPicture("FreeFlag"));
    defenderFlag.Show(defenderFlagImage, battle->GetDefender(), WorldPicture("FreeFlag"));
    if (campaignInfo)
        campaignInfo->SetArmy(invaderSide ? invaderSide->GetArmy() : nullptr);
    if (guardInfo)
        guardInfo->SetArmy(defenderSide ? defenderSide->GetArmy() : nullptr);
}

void BattleSummary::Refresh()
{
    if (campaignInfo)
        campaignInfo->UpdateInfo();
    if (guardInfo)
        guardInfo->UpdateInfo();
}
