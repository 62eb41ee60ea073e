/*
 * Shows the current player's field army with its scrap value and, when accepted, disbands it. The
 * scrap panel is bound once to the scrap member, and OnShow recomputes that value before updating
 * the panels.
 */
#include "app/dialogs/DisbandDialog.h"

#include "app/MapScreenHook.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

const BoundChild DisbandDialog::BoundChildren[] = {
    RequiredChild<&DisbandDialog::campaignInfo>("CampaignInfo"),
    RequiredChild<&DisbandDialog::scrapInfo>("ScrapInfo"),
};

const ChildBindings DisbandDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

DisbandDialog::DisbandDialog(const Node& node) : CommonDialog(node) {}

DisbandDialog::~DisbandDialog() = default;

void DisbandDialog::BindChildren()
{
    CommonDialog::BindChildren();
    scrapInfo->SetStock(&scrap);
}

void DisbandDialog::OnShow()
{
    CommonDialog::OnShow();
    const Player* player = CurrentPlayer();
    // No current player leaves the scrap empty and the accept button off.
    if (player)
        scrap = player->GetCampaign().ScrapSum();
    else
        scrap.ClearToWorld();
    campaignInfo->SetArmy(player ? &player->GetCampaign() : nullptr);
    campaignInfo->UpdateInfo();
    scrapInfo->UpdateInfo();
    AcceptButton()->SetEnabled(player && !player->GetCampaign().IsEmpty());
}

void DisbandDialog::Accept()
{
    Player* player = CurrentPlayer();
    // The checks are repeated at accept time: a finished turn or an already empty army does
    // nothing and leaves the dialog open.
    if (!player || player->GetTurnDone() || player->GetCampaign().IsEmpty())
        return;
    Close();
    (void)player->Disband();
    if (MapScreenHook* screen = MapScreenHook::Current())
    {
        // Disbanding changes the army, the treasury and the lands' people, so all three views are
        // refreshed.
        screen->RefreshCampaignArmy();
        screen->RefreshStock();
        screen->RefreshLandPanels();
    }
}
