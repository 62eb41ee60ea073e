/*
 * Fills the shared spy dialog from the current player and the selected land at each showing, and
 * decides whether an attempt may go ahead. OnShow and Attempt both rely on MayTry, which needs a
 * price from the derived class, a treasury that covers it, and the derived Allowed test. Attempt
 * also checks whether the turn is done, so a dialog shown as acceptable can still refuse once the
 * turn is over.
 */
#include "app/dialogs/SpyDialog.h"

#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/map/Land.h"
#include "world/people/Skills.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/session/Session.h"

const BoundChild SpyDialog::BoundChildren[] = {
    RequiredChild<&SpyDialog::landInfo>("LandInfo"),
    RequiredChild<&SpyDialog::ownerInfo>("OwnerInfo"),
    RequiredChild<&SpyDialog::skillLabel>("SkillLabel"),
    RequiredChild<&SpyDialog::percentLabel>("PercentLabel", "d"),
    RequiredChild<&SpyDialog::costInfo>("CostInfo"),
};

const ChildBindings SpyDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

SpyDialog::SpyDialog(const Node& node) : CommonDialog(node) {}

bool SpyDialog::MayTry(const Player& player, const Land& land) const
{
    const Stock* price = Price(player);
    // A null price makes the whole test false before the treasury or Allowed is consulted.
    return price && player.GetStock().Covers(*price) && Allowed(player, land);
}

void SpyDialog::OnShow()
{
    CommonDialog::OnShow();
    const Player* player = CurrentPlayer();
    Land* land = Session::GetSelectedLand();
    landInfo->SetLand(land);
    ownerInfo->SetPlayer(Player::OwnerOf(land));
    skillLabel->SetCaption(SkillLevelName(player ? Skills::LevelOf(player->GetSkills().GetSpy()) : 0));
    // Without both a player and a land the chance shows as 0, and the derived Chance is never
    // called.
    percentLabel->SetCaption(nullptr, i32(player && land ? Chance(*player, *land) : 0));
    costInfo->SetStock(player ? Price(*player) : nullptr);
    AcceptButton()->SetEnabled(player && land && MayTry(*player, *land));
}

bool SpyDialog::Attempt(Player*& player, Land*& land) const
{
    player = CurrentPlayer();
    land = Session::GetSelectedLand();
    return player && land && !player->GetTurnDone() && MayTry(*player, *land);
}
