#include "app/dialogs/ScoutSuccessDialog.h"

#include "app/panels/ArmyInfo.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/session/Session.h"

namespace
{
constexpr BoundChild ScoutSuccessDialogChildren[] = {
    {"GuardInfo", true},
};
} // namespace

const ChildBindings ScoutSuccessDialog::Bindings(ScoutSuccessDialogChildren, &CommonDialog::Bindings);

ScoutSuccessDialog::ScoutSuccessDialog(const Node& node) : CommonDialog(node) {}

ScoutSuccessDialog::~ScoutSuccessDialog() = default;

void ScoutSuccessDialog::BindChildren()
{
    CommonDialog::BindChildren();
    guardInfo = dynamic_cast<ArmyInfo*>(FindChild("GuardInfo"));
}

void ScoutSuccessDialog::OnShow()
{
    CommonDialog::OnShow();
    const Player* player = CurrentPlayer();
    if (guardInfo)
    {
        guardInfo->SetIntel(player ? player->GetIntelligence().Find(Session::GetSelectedLand()) : nullptr);
        guardInfo->UpdateInfo();
    }
}
