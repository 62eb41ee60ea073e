#include "app/GameScreensHost.h"

#include "app/GameApplication.h"

u8 GameScreensHost::RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode)
{
    GameApplication* game = GameApplication::Current();
    return game ? game->RunMessageBox(caption, text, picture, mode) : 0;
}
