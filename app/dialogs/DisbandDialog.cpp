#include "app/dialogs/DisbandDialog.h"

#include "app/MapScreenHook.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
constexpr BoundChild DisbandDialogChildren[] = {
    {"CampaignInfo", true},
    {"ScrapInfo", true},
};
} // namespace

const ChildBindings DisbandDialog::Bindings(DisbandDialogChildren, &CommonDialog::Bindings);

DisbandDialog::DisbandDialog(const Node& node) : CommonDialog(node) {}

DisbandDialog::~DisbandDialog() = default;

void DisbandDialog::BindChildren()
{
    CommonDialog::BindChildren();
    campaignInfo = dynamic_cast<ArmyInfo*>(FindChild("CampaignInfo"));
    scrapInfo = dynamic_cast<SuppliesInfo*>(FindChild("ScrapInfo"));
    if (scrapInfo)
        scrapInfo->SetStock(&scrap);
}

void DisbandDialog::OnShow()
{
    CommonDialog::OnShow();
    const Player* player = CurrentPlayer();
    if (player)
        scrap = player->GetCampaign().ScrapSum();
    else
        scrap.ClearToWorld();
    if (campaignInfo)
    {
        campaignInfo->SetArmy(player ? &player->GetCampaign() : nullptr);
        campaignInfo->UpdateInfo();
    }
    if (scrapInfo)
        scrapInfo->UpdateInfo();
    AcceptButton()->SetEnabled(player && !player->GetCampaign().IsEmpty());
}

void DisbandDialog::Accept()
{
    Player* player = CurrentPlayer();
    if (!player || player->GetTurnDone() || player->GetCampaign().IsEmpty())
        return;
    Close();
    (void)player->Disband();
    if (MapScreenHook* screen = MapScreenHook::Current())
    {
        screen->RefreshCampaignArmy();
        screen->RefreshStock();
        screen->RefreshLandPanels();
    }
}
