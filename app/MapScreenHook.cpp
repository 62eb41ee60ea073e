/*
 * These are the answers given while no map screen has installed itself: each operation does
 * nothing, and ConfirmEndTurn and PlayShownMusic both answer false.
 */
#include "app/MapScreenHook.h"

void MapScreenHook::RefreshStock() {}

void MapScreenHook::RefreshCampaignArmy() {}

void MapScreenHook::RefreshLandPanels() {}

void MapScreenHook::UpdateWarningButton() {}

void MapScreenHook::ShowLandInfo() {}

void MapScreenHook::HideActions() {}

bool MapScreenHook::ConfirmEndTurn()
{
    return false;
}

void MapScreenHook::ShowBuiltFortress() {}

void MapScreenHook::ShowLand(Land*) {}

void MapScreenHook::DrawLand(Land*) {}

bool MapScreenHook::PlayShownMusic()
{
    return false;
}

void MapScreenHook::GiveWayToBattle() {}
