#include "app/GameSessionHost.h"

#include "app/GameApplication.h"
#include "app/screens/MapScreen.h"
#include "media/canvas/ScreenCanvas.h"

void GameSessionHost::ShowMapScreen()
{
    GameApplication* game = GameApplication::Current();
    if (!game)
        return;
    game->Forms().ReleaseHiddenForms();
    (void)game->Forms().ShowForm("MapScreen");
    if (ScreenCanvas* screen = ScreenCanvas::Current();
        screen && screen->Orientation() != game->Orientation())
        screen->SetOrientation(game->Orientation());
}

void GameSessionHost::ShowOtherTurn()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->ShowOtherTurn();
}

void GameSessionHost::CloseMapScreen()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->Close();
}

void GameSessionHost::ShowMainScreen()
{
    GameApplication* game = GameApplication::Current();
    if (!game)
        return;
    game->Forms().ReleaseHiddenForms();
    (void)game->Forms().ShowForm("MainScreen");
    if (ScreenCanvas* screen = ScreenCanvas::Current(); screen && screen->Orientation() != 0)
        screen->SetOrientation(0);
}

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
