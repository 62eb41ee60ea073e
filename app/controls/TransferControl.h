#pragma once

// Splits the troops of one unit type between a land's guard and the field army: guard and campaign
// numbers, each at most the type's "MaxNumber". "GuardSpin" moves troops to the guard and
// "CampaignSpin" to the field army; each is enabled only while it has something to move and room
// for it.
//
// Actions: "ShowInfo", "AllGuard" (as many as fit into the guard), "MoreGuard" (one troop to the
// guard), "MoreCampaign" (one troop to the field army), "AllCampaign" (as many as fit into the field
// army). "MoreGuard" and "MoreCampaign" with nothing to move or no room change nothing and fire
// nothing; every other action fires "Default".

#include "app/controls/UnitControl.h"
#include "ui/components/ChildBindings.h"

class Label;
class SpinControl;

class TransferControl : public UnitControl
{
public:
    static constexpr const char* ClassNameText = "TransferControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    TransferControl(Frame* parent, const Node& node);

    void BindChildren() override;

    // Stores both numbers, shows them and enables the spins.
    void SetValues(u16 newGuard, u16 newCampaign);
    u16 Guard() const { return guard; }
    u16 Campaign() const { return campaign; }

    void AllGuard();
    void MoreGuard();
    void MoreCampaign();
    void AllCampaign();

private:
    SpinControl* guardSpin = nullptr;
    SpinControl* campaignSpin = nullptr;
    Label* guardLabel = nullptr;
    Label* campaignLabel = nullptr;
    u16 guard = 0;
    u16 campaign = 0;
};
