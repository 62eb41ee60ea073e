/*
 * Defaults for when no battle screen is installed: operations do nothing.
 */
#include "app/BattleScreenHook.h"

void BattleScreenHook::RefreshConstruction() {}

void BattleScreenHook::ReloadField() {}

void BattleScreenHook::ShowBattle() {}

void BattleScreenHook::GiveWayToMap() {}

// With no battle screen to play it, no music is played and the answer is false.
bool BattleScreenHook::PlayShownMusic()
{
    return false;
}
