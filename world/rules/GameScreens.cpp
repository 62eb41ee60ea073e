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
