/*
 * Each showing fills the "GuardInfo" army panel with the current player's intelligence on the
 * selected land, or with none when there is no current player or Find gives null, and then updates
 * the panel.
 */
#include "app/dialogs/ScoutSuccessDialog.h"

#include "app/panels/ArmyInfo.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/session/Session.h"

const BoundChild ScoutSuccessDialog::BoundChildren[] = {
    RequiredChild<&ScoutSuccessDialog::guardInfo>("GuardInfo"),
};

const ChildBindings ScoutSuccessDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

ScoutSuccessDialog::ScoutSuccessDialog(const Node& node) : CommonDialog(node) {}

ScoutSuccessDialog::~ScoutSuccessDialog() = default;

void ScoutSuccessDialog::OnShow()
{
    CommonDialog::OnShow();
    const Player* player = CurrentPlayer();
    // Find may give null, and the panel then receives no intelligence.
    guardInfo->SetIntel(player ? player->GetIntelligence().Find(Session::GetSelectedLand()) : nullptr);
    guardInfo->UpdateInfo();
}
