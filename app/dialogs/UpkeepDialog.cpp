/*
 * Fills the upkeep dialog's four army panels and two supplies panels from the current player each
 * time it is shown or updated. Update copies the field army, the summed garrisons, the summed
 * recruits and all forces into the dialog's own Army fields, sums the upkeep into its two Stock
 * fields, then points each bound panel at those fields and refreshes it. Disband opens the disband
 * form and reads the troops again only once the field army has become empty.
 */
#include "app/dialogs/UpkeepDialog.h"

#include "app/GameApplication.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/actions/MethodAction.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

#include <utility>

// Each entry ties a panel or button field to the child of that name in the record.
const BoundChild UpkeepDialog::BoundChildren[] = {
    RequiredChild<&UpkeepDialog::campaignInfo>("CampaignInfo"),
    RequiredChild<&UpkeepDialog::guardInfo>("GuardInfo"),
    RequiredChild<&UpkeepDialog::pendingInfo>("PendingInfo"),
    RequiredChild<&UpkeepDialog::overallInfo>("OverallInfo"),
    RequiredChild<&UpkeepDialog::campaignUpkeepInfo>("CampaignUpkeep"),
    RequiredChild<&UpkeepDialog::overallUpkeepInfo>("OverallUpkeep"),
    RequiredChild<&UpkeepDialog::disbandButton>("DisbandButton"),
};

// Chained to CommonDialog's bindings, so the base dialog's children are bound as well.
const ChildBindings UpkeepDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

UpkeepDialog::UpkeepDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<UpkeepDialog>("Disband", this, &UpkeepDialog::Disband));
}

UpkeepDialog::~UpkeepDialog() = default;

void UpkeepDialog::OnShow()
{
    CommonDialog::OnShow();
    // After the base OnShow, so the panels show fresh troops each time the dialog appears.
    Update();
}

void UpkeepDialog::Update()
{
    const Player* player = CurrentPlayer();
    if (player)
    {
        campaign = player->GetCampaign();
        guard = player->SumGarrisons();
        pending = player->SumRecruits();
        // Cleared first so that nothing of the last update stays in it; the other three are
        // assigned whole.
        overall.ClearToWorld();
        player->GetForces(overall);
    }
    else
        for (Army* army : {&campaign, &guard, &pending, &overall})
            army->ClearToWorld();
    // Both sums are cleared before UpkeepSum fills them; without a player they are sums over empty
    // armies.
    campaignUpkeep.ClearToWorld();
    overallUpkeep.ClearToWorld();
    campaign.UpkeepSum(campaignUpkeep);
    overall.UpkeepSum(overallUpkeep);
    const std::pair<ArmyInfo*, const Army*> armies[] = {
        {campaignInfo, &campaign}, {guardInfo, &guard}, {pendingInfo, &pending}, {overallInfo, &overall}};
    // A panel that is not bound is skipped.
    for (const auto& [panel, army] : armies)
        if (panel)
        {
            panel->SetArmy(army);
            panel->UpdateInfo();
        }
    const std::pair<SuppliesInfo*, const Stock*> stocks[] = {{campaignUpkeepInfo, &campaignUpkeep},
                                                             {overallUpkeepInfo, &overallUpkeep}};
    for (const auto& [panel, stock] : stocks)
        if (panel)
        {
            panel->SetStock(stock);
            panel->UpdateInfo();
        }
    // There is nothing to disband in an empty field army, so the button is off then.
    if (disbandButton)
        disbandButton->SetEnabled(!campaign.IsEmpty());
}

void UpkeepDialog::Disband()
{
    GameApplication* game = GameApplication::Current();
    // Without an application or a form of that name, nothing opens and nothing is read again.
    Form* form = game ? game->Forms().ShowForm("DisbandDialog") : nullptr;
    if (!form)
        return;
    form->Open();
    const Player* player = CurrentPlayer();
    // Checked after Open returns: only an emptied field army is read again, and otherwise the
    // figures shown stay as they were.
    if (player && player->GetCampaign().IsEmpty())
        Update();
}
