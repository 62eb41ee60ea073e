/*
 * Runs the troop transfer dialog. BindChildren collects the transfer controls, and OnShow loads
 * each from the land's guard and the player's field army. UpdateControls runs on every control
 * event: it copies the land's guard into the member guard, overwrites its counts from the
 * controls, shows the revolt forecast and enables acceptance on any difference. Accept reruns that
 * update and hands the edited guard to the player, but only when the selected land is where the
 * player stands.
 */
#include "app/dialogs/TransferDialog.h"

#include "app/MapScreenHook.h"
#include "app/controls/TransferControl.h"
#include "app/dialogs/CollectControls.h"
#include "app/dialogs/RevoltForecast.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
void ShowNotice(const char* key)
{
    // Without a world no notice is shown; the message's result is ignored.
    if (World* world = World::Current())
        (void)world->ShowMessage(key, 0);
}

u16 CountOf(const Army& army, const UnitType* type)
{
    // A control with no unit type, or a type the army does not list, counts 0.
    const ArmyEntry* entry = type ? army.Find(type) : nullptr;
    return entry ? entry->GetCount() : 0;
}
} // namespace

const BoundChild TransferDialog::BoundChildren[] = {
    OptionalChild<&TransferDialog::campaignFlag>("CampaignFlag"),
    RequiredChild<&TransferDialog::securedLabel>("SecuredLabel", "d"),
    RequiredChild<&TransferDialog::warningLabel>("WarningLabel", "d"),
};

const ChildBindings TransferDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

TransferDialog::TransferDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<TransferDialog>("UpdateControls", this, &TransferDialog::UpdateControls));
    AddAction(new MethodAction<TransferDialog>("ShowSecured", this, &TransferDialog::ShowSecured));
    AddAction(new MethodAction<TransferDialog>("ShowWarning", this, &TransferDialog::ShowWarning));
}

TransferDialog::~TransferDialog() = default;

void TransferDialog::BindChildren()
{
    CommonDialog::BindChildren();
    transferControls.Clear();
    CollectControls(*this, transferControls);
}

void TransferDialog::OnShow()
{
    CommonDialog::OnShow();
    Player* player = CurrentPlayer();
    const Land* land = Session::GetSelectedLand();
    flag.Show(campaignFlag, player);
    for (TransferControl* control : transferControls)
    {
        const UnitType* type = control->GetUnitType();
        // The first value is the land's guard of this type and the second is the field army's;
        // either is 0 without a land or a player.
        control->SetValues(land ? CountOf(land->GetGuard(), type) : 0,
                           player ? CountOf(player->GetCampaign(), type) : 0);
    }
    UpdateControls();
}

void TransferDialog::UpdateControls()
{
    const Player* player = CurrentPlayer();
    const Land* land = Session::GetSelectedLand();
    if (!player || !land)
    {
        RevoltForecast::Hide(securedLabel, warningLabel);
        AcceptButton()->SetEnabled(false);
        return;
    }
    // The guard is copied afresh from the land at each update, so the land itself stays untouched
    // and edits never pile up.
    guard = land->GetGuard();
    bool changed = false;
    for (TransferControl* control : transferControls)
    {
        ArmyEntry* entry = control->GetUnitType() ? guard.Find(control->GetUnitType()) : nullptr;
        // A type the land's guard does not list is skipped: its control neither changes the guard
        // nor enables acceptance.
        if (!entry)
            continue;
        if (entry->GetCount() != control->Guard())
            changed = true;
        entry->SetCount(control->Guard());
    }
    // The forecast weighs the edited guard together with the land's recruits against its
    // population; for example, a guard of 12 and 3 recruits count as 15.
    RevoltForecast::Show(*player, *land, u32(guard.TotalCount()) + land->GetRecruits().TotalCount(),
                         land->GetPopulation(), securedLabel, warningLabel);
    // Only a count that differs from the land's enables acceptance, so moving a troop out and back
    // leaves it disabled.
    AcceptButton()->SetEnabled(changed);
}

void TransferDialog::Accept()
{
    Player* player = CurrentPlayer();
    UpdateControls();
    // The guard that moves is the one of the land the field army stands on.
    if (!player || !AcceptButton()->IsEnabled() || Session::GetSelectedLand() != player->GetLocation())
        return;
    (void)player->SetGarrison(guard);
    // The map screen is refreshed only when one exists, and before the dialog closes.
    if (MapScreenHook* screen = MapScreenHook::Current())
    {
        screen->RefreshCampaignArmy();
        screen->RefreshLandPanels();
        screen->UpdateWarningButton();
    }
    // Any refusal above returns before this, leaving the dialog open.
    Close();
}

void TransferDialog::ShowSecured()
{
    // The key names a message of the world, shown through ShowNotice.
    ShowNotice("RevoltSecuredForecast");
}

void TransferDialog::ShowWarning()
{
    ShowNotice("RevoltWarningForecast");
}
