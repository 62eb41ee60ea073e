/*
 * Asks a land's owner whether to fight the current player's attack. Run fills the panels from the
 * land and the attacker, sets the answer to 0 and opens the dialog. Accept sets the answer to 1
 * and stores the quick-battle choice under the same condition that enabled the check box.
 */
#include "app/dialogs/DefendDialog.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "foundation/settings/MemorySettings.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
// The current player attacks.
Player* Attacker()
{
    return CurrentPlayer();
}
} // namespace

const BoundChild DefendDialog::BoundChildren[] = {
    RequiredChild<&DefendDialog::landInfo>("LandInfo"),
    RequiredChild<&DefendDialog::invaderInfo>("InvaderInfo"),
    RequiredChild<&DefendDialog::campaign>("Campaign"),
    RequiredChild<&DefendDialog::guard>("Guard"),
    RequiredChild<&DefendDialog::quickCheck>("QuickCheck"),
};

const ChildBindings DefendDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

DefendDialog::DefendDialog(const Node& node) : CommonDialog(node) {}

DefendDialog::~DefendDialog() = default;

u8 DefendDialog::Run(Land* target)
{
    Player* owner = Player::OwnerOf(target);
    if (!owner)
        return 1;
    land = target;
    Player* attacker = Attacker();
    landInfo->SetLand(target);
    invaderInfo->SetPlayer(attacker);
    campaign->SetArmy(attacker ? &attacker->GetCampaign() : nullptr);
    guard->SetArmy(&target->GetGuard());
    // The check box starts from the owner's stored choice, and is off when none is stored.
    quickCheck->SetChecked(owner->GetOptions().GetBoolean(Player::QuickBattleOption, false));
    quickCheck->SetEnabled(!attacker || !attacker->IsHuman());
    CancelButton()->SetEnabled(!target->GetFortress() && Player::FindOwnNeighbor(owner, target));
    // The answer is reset before opening so that any close other than Accept answers 0, even after
    // an earlier accepted run.
    result = 0;
    Open();
    return result;
}

void DefendDialog::Accept()
{
    Close();
    result = 1;
    Player* attacker = Attacker();
    Player* owner = Player::OwnerOf(land);
    // The owner is looked up again from the stored land. The condition matches the one that
    // enabled the box, so a disabled box never writes the option.
    if (owner && quickCheck && (!attacker || !attacker->IsHuman()))
        owner->GetOptions().SetBoolean(Player::QuickBattleOption, quickCheck->IsChecked());
}
