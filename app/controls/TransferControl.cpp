/*
 * Implements moving a unit type's count between guard and campaign. The actions shift units from
 * one side to the other within the type's maximum. SetValues enables each spin only when the other
 * side has units to give and its own side is below that maximum.
 */
#include "app/controls/TransferControl.h"
#include "ui/controls/Button.h"

#include "app/controls/SpinControl.h"
#include "ui/controls/Label.h"

#include <algorithm>

const BoundChild TransferControl::BoundChildren[] = {
    RequiredChild<&TransferControl::guardSpin>("GuardSpin"),
    RequiredChild<&TransferControl::campaignSpin>("CampaignSpin"),
    RequiredChild<&TransferControl::guardLabel>("GuardLabel", "d"),
    RequiredChild<&TransferControl::campaignLabel>("CampaignLabel", "d"),
    RequiredChild<&TransferControl::branchButton>("BranchButton"),
};

const ChildBindings TransferControl::Bindings(BoundChildren);

TransferControl::TransferControl(Frame* parent, const Node& node) : UnitControl(parent, node)
{
    // ShowInfo belongs to UnitControl and is registered through the base type.
    AddMethod<UnitControl>("ShowInfo", this, &UnitControl::ShowInfo);
    AddMethod("AllGuard", this, &TransferControl::AllGuard);
    AddMethod("MoreGuard", this, &TransferControl::MoreGuard);
    AddMethod("MoreCampaign", this, &TransferControl::MoreCampaign);
    AddMethod("AllCampaign", this, &TransferControl::AllCampaign);
    LoadClassRecord(ClassNameText);
    FindUnitType(node);
}

void TransferControl::BindChildren()
{
    ShowBranch();
    ShowNumber(guardLabel, 0);
    ShowNumber(campaignLabel, 0);
    // With both sides at 0, neither side has units to give, so both spins start disabled.
    SetValues(0, 0);
}

void TransferControl::SetValues(u16 newGuard, u16 newCampaign)
{
    UpdateNumber(guardLabel, guard, newGuard);
    UpdateNumber(campaignLabel, campaign, newCampaign);
    const u16 maximum = TypeMaxNumber();
    // Example: maximum 10, guard 10, campaign 3 disables the guard spin and enables the campaign
    // spin.
    Enable(guardSpin, campaign > 0 && guard < maximum);
    Enable(campaignSpin, guard > 0 && campaign < maximum);
}

void TransferControl::AllGuard()
{
    // Summed in 32 bits so that two large counts cannot wrap.
    const u32 total = u32(guard) + campaign;
    const u16 newGuard = u16(std::min<u32>(total, TypeMaxNumber()));
    // Example: guard 4, campaign 9, maximum 10 gives a total of 13, so guard becomes 10 and
    // campaign 3.
    SetValues(newGuard, Saturated(total - newGuard));
    Changed();
}

void TransferControl::MoreGuard()
{
    // Needs room on the receiving side and a unit on the giving side; otherwise nothing changes
    // and Changed does not run.
    if (guard >= TypeMaxNumber() || campaign == 0)
        return;
    SetValues(u16(guard + 1), u16(campaign - 1));
    Changed();
}

void TransferControl::MoreCampaign()
{
    if (campaign >= TypeMaxNumber() || guard == 0)
        return;
    SetValues(u16(guard - 1), u16(campaign + 1));
    Changed();
}

void TransferControl::AllCampaign()
{
    const u32 total = u32(guard) + campaign;
    // Mirrors AllGuard: campaign takes as much of the total as the maximum allows, and guard keeps
    // the rest.
    const u16 newCampaign = u16(std::min<u32>(total, TypeMaxNumber()));
    SetValues(Saturated(total - newCampaign), newCampaign);
    Changed();
}
