#include "app/dialogs/BattleResultDialog.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/PlayerInfo.h"
#include "media/sound/SoundSystem.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
constexpr BoundChild BattleResultDialogChildren[] = {
    {"Invader", true},
    {"Defender", true},
    {"Campaign", true},
    {"Guard", true},
};
} // namespace

const ChildBindings BattleResultDialog::Bindings(BattleResultDialogChildren, &CommonDialog::Bindings);

BattleResultDialog::BattleResultDialog(const Node& node) : CommonDialog(node) {}

BattleResultDialog::~BattleResultDialog() = default;

void BattleResultDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // One closing button, which Enter presses.
    AcceptButton()->SetVisible(false);
    MakeCancelDefault();
    invader = dynamic_cast<PlayerInfo*>(FindChild("Invader"));
    defender = dynamic_cast<PlayerInfo*>(FindChild("Defender"));
    campaign = dynamic_cast<ArmyInfo*>(FindChild("Campaign"));
    guard = dynamic_cast<ArmyInfo*>(FindChild("Guard"));
    if (campaign)
        campaign->SetArmy(&invaderLosses);
    if (guard)
        guard->SetArmy(&defenderLosses);
}

void BattleResultDialog::Fill(Land* land, const Army& attackerLosses, const Army& ownerLosses)
{
    invaderLosses = attackerLosses;
    defenderLosses = ownerLosses;
    if (invader)
        invader->SetPlayer(CurrentPlayer());
    if (defender)
        defender->SetPlayer(Player::OwnerOf(land));
    if (campaign)
        campaign->SetArmy(&invaderLosses);
    if (guard)
        guard->SetArmy(&defenderLosses);
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->StopMusic();
    Open();
}
