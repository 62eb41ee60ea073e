/*
 * Run reopens the dialog in a loop for as long as Accept sets again. Only a failed scouting sets
 * it, and only while the treasury still covers the price. A success refreshes the land panels and
 * opens "ScoutSuccessDialog" through the form cache.
 */
#include "app/dialogs/ScoutDialog.h"

#include "app/GameApplication.h"
#include "app/MapScreenHook.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

ScoutDialog::ScoutDialog(const Node& node) : SpyDialog(node) {}

ScoutDialog::~ScoutDialog() = default;

u8 ScoutDialog::Chance(const Player& player, const Land& land) const
{
    return player.ScoutChance(&land);
}

const Stock* ScoutDialog::Price(const Player& player) const
{
    const DifficultyLevel* level = player.GetDifficulty();
    return level ? &level->GetScoutCost() : nullptr;
}

void ScoutDialog::Run()
{
    Hold();
    // Set so that the dialog opens at least once, then cleared before each opening so that only a
    // failed Accept repeats it.
    again = 1;
    while (again)
    {
        again = 0;
        // Open returns when the modal dialog closes.
        Open();
    }
    Release();
}

void ScoutDialog::Accept()
{
    Player* player = nullptr;
    Land* land = nullptr;
    if (!Attempt(player, land))
        return;
    // Closed first, so that Open in Run returns and the loop can decide whether to open it again.
    Close();
    // The world's scouting takes no payment of its own: each attempt is paid here, once.
    const Stock& price = *Price(*player);
    player->GetStock().Subtract(price);
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->RefreshStock();
    if (!player->Scout(land))
    {
        if (World* world = World::Current())
            (void)world->ShowMessage("ScoutFailure", 0);
        // With a price of 100 and 150 before the attempt, 50 remains, so again stays 0 and the
        // dialog does not return.
        again = player->GetStock().Covers(price) ? 1 : 0;
        return;
    }
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->RefreshLandPanels();
    GameApplication* game = GameApplication::Current();
    // Without a game or that form, no success dialog is shown.
    if (Form* success = game ? game->Forms().ShowForm("ScoutSuccessDialog") : nullptr)
        success->Open();
}
