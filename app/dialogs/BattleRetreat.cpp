/*
 * Decides on and carries out a retreat for the person's side of a battle. HumanPlayer picks that
 * side. IsAllowed checks the current battle map's land for a fortress and for a neighbouring land
 * of that player. Ask pauses the battle, asks the question, and then either gives up the side or
 * puts back the pause state it found.
 */
#include "app/dialogs/BattleRetreat.h"

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

Player* BattleRetreat::HumanPlayer(const Battle& battle)
{
    Player* invader = battle.GetInvader();
    return invader && invader->IsHuman() ? invader : battle.GetDefender();
}

bool BattleRetreat::IsAllowed(const Battle& battle)
{
    BattleMap* map = BattleMap::Current();
    Land* land = map ? map->GetLand() : nullptr;
    Player* human = HumanPlayer(battle);
    if (!land || !human)
        return false;
    // A fortress holds only the defenders: with no fortress, or when the invader asks, an own
    // neighbouring land is all that is needed.
    const bool invading = human == battle.GetInvader();
    return (!land->GetFortress() || invading) && Player::FindOwnNeighbor(human, land) != nullptr;
}

bool BattleRetreat::Ask(Battle& battle, const std::function<void()>& pauseChanged)
{
    const bool running = !battle.IsPaused();
    if (running)
    {
        battle.SetPaused(true);
        if (pauseChanged)
            pauseChanged();
    }
    World* world = World::Current();
    if (world && world->ShowMessage("Retreat", 1))
    {
        Player* invader = battle.GetInvader();
        BattleSide* side = invader && invader->IsHuman() ? battle.GetInvaderSide() : battle.GetDefenderSide();
        if (side)
            side->GiveUp();
        // pauseChanged is not called on this path, so the caller's buttons keep showing the paused
        // state they were given above.
        battle.SetPaused(true);
        return true;
    }
    // Only a battle this call paused is resumed; a battle that was already paused stays paused.
    if (running)
    {
        battle.SetPaused(false);
        if (pauseChanged)
            pauseChanged();
    }
    return false;
}
