/*
 * Fills the attack question from the target land and the current player, and on acceptance stores
 * the quick-battle choice and starts the attack. Run must set the land before Open, because Accept
 * reads it. The defenders shown are the real garrison only for the player's own land; for any
 * other land they are the entry the player's intelligence holds for it.
 */
#include "app/dialogs/AttackDialog.h"

#include "app/MapScreenHook.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "foundation/settings/MemorySettings.h"
#include "ui/controls/CheckBox.h"
#include "ui/forms/FormHold.h"
#include "world/map/Land.h"
#include "world/players/IntelList.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

const BoundChild AttackDialog::BoundChildren[] = {
    RequiredChild<&AttackDialog::landInfo>("LandInfo"),
    RequiredChild<&AttackDialog::ownerInfo>("OwnerInfo"),
    RequiredChild<&AttackDialog::campaign>("Campaign"),
    RequiredChild<&AttackDialog::guard>("Guard"),
    RequiredChild<&AttackDialog::quickCheck>("QuickCheck"),
};

const ChildBindings AttackDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

AttackDialog::AttackDialog(const Node& node) : CommonDialog(node) {}

AttackDialog::~AttackDialog() = default;

void AttackDialog::Run(Land* target)
{
    Player* player = CurrentPlayer();
    if (!player || !target)
        return;
    // The land is kept for Accept, which attacks it after the dialog has closed.
    land = target;
    Player* owner = Player::OwnerOf(target);
    landInfo->SetLand(target);
    ownerInfo->SetPlayer(owner);
    campaign->SetArmy(&player->GetCampaign());
    if (owner == player)
        guard->SetArmy(&target->GetGuard());
    else
        guard->SetIntel(player->GetIntelligence().Find(target));
    // The box is unchecked when the player has never set the option.
    quickCheck->SetChecked(player->GetOptions().GetBoolean(Player::QuickBattleOption, false));
    Open();
}

void AttackDialog::Accept()
{
    // The attack shows other forms, which may release this one's slot: it stays until the end here.
    FormHold hold(this);
    Close();
    Player* player = CurrentPlayer();
    if (!player || !land)
        return;
    // A missing check box stores false.
    player->GetOptions().SetBoolean(Player::QuickBattleOption, quickCheck && quickCheck->IsChecked());
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->HideActions();
    (void)player->Attack(land);
}
