/*
 * Supplies SpyDialog's chance, price and permission hooks from the player and its difficulty
 * level, and on acceptance robs after the map screen confirms.
 */
#include "app/dialogs/RobberyDialog.h"

#include "app/MapScreenHook.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/players/Player.h"

RobberyDialog::RobberyDialog(const Node& node) : SpyDialog(node) {}

RobberyDialog::~RobberyDialog() = default;

u8 RobberyDialog::Chance(const Player& player, const Land& land) const
{
    return player.RobberyChance(&land);
}

const Stock* RobberyDialog::Price(const Player& player) const
{
    const DifficultyLevel* level = player.GetDifficulty();
    // No price without a difficulty level.
    return level ? &level->GetRobberyCost() : nullptr;
}

bool RobberyDialog::Allowed(const Player& player, const Land& land) const
{
    return player.MayRob(&land);
}

void RobberyDialog::Accept()
{
    Player* player = nullptr;
    Land* land = nullptr;
    // Attempt fills in the player and land; when it fails the dialog stays as it is.
    if (!Attempt(player, land))
        return;
    MapScreenHook* screen = MapScreenHook::Current();
    if (!screen || !screen->ConfirmEndTurn())
        return;
    // Reached only after confirmation, so a refusal pays nothing.
    Close();
    // The world's robbery takes no payment of its own: the attempt is paid here, once.
    player->GetStock().Subtract(*Price(*player));
    // The treasury shown is refreshed before the robbery runs and ends the turn.
    screen->RefreshStock();
    (void)player->Robbery(land);
}
