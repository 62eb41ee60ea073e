/*
 * Shows what each side lost in a battle. BindChildren hides the accept button and points the two
 * army panels at the dialog's own loss fields. Fill overwrites those fields, shows both players,
 * stops the music and opens the dialog.
 */
#include "app/dialogs/BattleResultDialog.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/PlayerInfo.h"
#include "media/sound/SoundSystem.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

const BoundChild BattleResultDialog::BoundChildren[] = {
    RequiredChild<&BattleResultDialog::invader>("Invader"),
    RequiredChild<&BattleResultDialog::defender>("Defender"),
    RequiredChild<&BattleResultDialog::campaign>("Campaign"),
    RequiredChild<&BattleResultDialog::guard>("Guard"),
};

const ChildBindings BattleResultDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

BattleResultDialog::BattleResultDialog(const Node& node) : CommonDialog(node) {}

BattleResultDialog::~BattleResultDialog() = default;

void BattleResultDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // One closing button, which Enter presses.
    AcceptButton()->SetVisible(false);
    // With the accept button hidden, Enter has to go to the cancel button or it would press
    // nothing.
    MakeCancelDefault();
    campaign->SetArmy(&invaderLosses);
    guard->SetArmy(&defenderLosses);
}

void BattleResultDialog::Fill(Land* land, const Army& attackerLosses, const Army& ownerLosses)
{
    // The panels show these copies, so the caller's armies need not outlive the dialog.
    invaderLosses = attackerLosses;
    defenderLosses = ownerLosses;
    invader->SetPlayer(CurrentPlayer());
    defender->SetPlayer(Player::OwnerOf(land));
    // The panels are pointed at the fields again after the assignment, so each one reads the new
    // losses.
    campaign->SetArmy(&invaderLosses);
    guard->SetArmy(&defenderLosses);
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->StopMusic();
    Open();
}
