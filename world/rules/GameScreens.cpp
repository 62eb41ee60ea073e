#include "world/rules/GameScreens.h"

GameScreens* GameScreens::current = nullptr;

GameScreens::~GameScreens()
{
    if (current == this)
        current = nullptr;
}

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

void GameScreens::DisableMapScreen() {}

void GameScreens::RefreshCampaignArmy() {}

void GameScreens::RefreshLandInfo() {}
