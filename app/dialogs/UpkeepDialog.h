#pragma once

// The dialog that shows what the player's troops are and cost each turn: the field army, the
// guards of every land, the recruits of this turn and all of them together, with the upkeep of
// the field army and of all the troops. "DisbandButton" (enabled while the field army is not
// empty) leads to the disband dialog; once that has sent the field army home the dialog shows
// the troops again. Its accept button does nothing of its own (the record may hide it).
//
// Action: "Disband".
//
// Required children: "CampaignInfo", "GuardInfo", "PendingInfo", "OverallInfo" (army panels),
// "CampaignUpkeep", "OverallUpkeep" (supplies panels) and "DisbandButton".

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"

class ArmyInfo;
class SuppliesInfo;

class UpkeepDialog : public CommonDialog, public CurrentInstance<UpkeepDialog>
{
public:
    explicit UpkeepDialog(const Node& node);
    ~UpkeepDialog() override;

    using CurrentInstance<UpkeepDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void OnShow() override;

    // Reads the troops and their upkeep again and shows them.
    void Update();
    void Disband();

    const Army& Campaign() const { return campaign; }
    const Army& Overall() const { return overall; }
    const Stock& CampaignUpkeep() const { return campaignUpkeep; }
    const Stock& OverallUpkeep() const { return overallUpkeep; }

private:
    Army campaign{Army::Unmade()};
    Army guard{Army::Unmade()};
    Army pending{Army::Unmade()};
    Army overall{Army::Unmade()};
    Stock campaignUpkeep{Stock::Unmade()};
    Stock overallUpkeep{Stock::Unmade()};
    ArmyInfo* campaignInfo = nullptr;
    ArmyInfo* guardInfo = nullptr;
    ArmyInfo* pendingInfo = nullptr;
    ArmyInfo* overallInfo = nullptr;
    SuppliesInfo* campaignUpkeepInfo = nullptr;
    SuppliesInfo* overallUpkeepInfo = nullptr;
    Component* disbandButton = nullptr;
};
