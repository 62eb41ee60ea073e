#pragma once

// The running battle at a glance: the two sides' combat skills ("SkillsLabel", a label whose
// caption is the template of two texts, the invader's level and the defender's), the flags of both
// in their players' colours ("InvaderFlag", "DefenderFlag"; a free land's defender shows the
// world's "FreeFlag") and both armies ("CampaignInfo", "GuardInfo"), which shrink as the battle
// goes on. The children come from the library record "BattleSummary".

#include "app/panels/CompositePanel.h"
#include "app/panels/PlayerFlag.h"
#include "ui/components/ChildBindings.h"

class ArmyInfo;
class Image;
class Label;

class BattleSummary : public CompositePanel
{
public:
    static constexpr const char* ClassNameText = "BattleSummary";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    BattleSummary(Frame* parent, const Node& node);

    // Shows the current battle; nothing without one.
    void SetBattle();
    // The armies drawn again, as they stand now.
    void Refresh();

private:
    Label* skillsLabel = nullptr;
    Image* invaderFlagImage = nullptr;
    Image* defenderFlagImage = nullptr;
    PlayerFlag invaderFlag;
    PlayerFlag defenderFlag;
    ArmyInfo* campaignInfo = nullptr;
    ArmyInfo* guardInfo = nullptr;
};
