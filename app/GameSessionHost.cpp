#include "app/GameSessionHost.h"

#include "app/GameApplication.h"

void GameSessionHost::OpenMainScreen()
{
    if (GameApplication* game = GameApplication::Current())
        game->OpenMainScreen();
}

void GameSessionHost::PlaySound(const char* name)
{
    if (GameApplication* game = GameApplication::Current())
        game->PlaySound(name);
}

bool GameSessionHost::SaveSession()
{
    GameApplication* game = GameApplication::Current();
    return game && game->SaveSession();
}

void GameSessionHost::DeleteSave()
{
    if (GameApplication* game = GameApplication::Current())
        game->DeleteSave();
}

void GameSessionHost::DeleteUndo()
{
    if (GameApplication* game = GameApplication::Current())
        game->DeleteUndo();
}
