#include "world/rules/GameScreens.h"

u8 GameScreens::RunMessageBox(const char*, const char*, Picture*, u8)
{
    return 0;
}

void GameScreens::InvalidateLand(Land*) {}

void GameScreens::DrawLand(Land*) {}

void GameScreens::InvalidateMapView() {}

void GameScreens::RefitMapView() {}

void GameScreens::FlashCapture(Land*, Player*) {}

void GameScreens::BeginTurn() {}

void GameScreens::EnableMapScreen() {}

void GameScreens::DisableMapScreen() {}

void GameScreens::SetExitEnabled(bool) {}

void GameScreens::RefreshCampaignArmy() {}

void GameScreens::RefreshLandInfo() {}

void GameScreens::Update() {}
