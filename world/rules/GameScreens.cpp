/*
 * Gives the base screens hook empty bodies. Each operation returns at once and each question
 * answers 0, so a world with no screens overriding them shows nothing.
 */
#include "world/rules/GameScreens.h"

// Returning 0 means the positive answer was not given, so a yes or no question reads as no.
u8 GameScreens::RunMessageBox(const char*, const char*, Picture*, u8)
{
    return 0;
}

void GameScreens::InvalidateLand(Land*) {}

void GameScreens::DrawLand(Land*) {}

void GameScreens::InvalidateMapView() {}

void GameScreens::RefitMapView() {}

void GameScreens::FlashCapture(Land*, Player*) {}

void GameScreens::ScrollToLand(Land*) {}

void GameScreens::SelectLand(Land*) {}

void GameScreens::BeginTurn() {}

void GameScreens::ShowCurrentPlayer() {}

void GameScreens::EnableMapScreen() {}

void GameScreens::DisableMapScreen() {}

void GameScreens::SetExitEnabled(bool) {}

void GameScreens::RefreshCampaignArmy() {}

void GameScreens::RefreshLandInfo() {}

void GameScreens::SetStatus(const char*) {}

void GameScreens::HideActions() {}

void GameScreens::RefreshStock() {}

void GameScreens::ShowTurnInfo(Player*, const char*) {}

// An answer of 0 gives the attacked land up without a battle.
u8 GameScreens::RunDefendDialog(Land*)
{
    return 0;
}

void GameScreens::ShowBattleResult(bool, Land*, const Army&, const Army&) {}

void GameScreens::ReturnFromBattle() {}

void GameScreens::Update() {}

void GameScreens::OpenSystemDialog() {}
