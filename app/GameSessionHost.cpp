#include "app/GameSessionHost.h"

#include "app/GameApplication.h"
#include "app/TurnLog.h"
#include "app/dialogs/CommonDialog.h"
#include "app/screens/GameScreen.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapScreen.h"
#include "foundation/containers/PointerArray.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

#include <cstring>

void GameSessionHost::ShowMapScreen()
{
    if (GameApplication* game = GameApplication::Current())
        (void)game->ShowMapScreen();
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

void GameSessionHost::CloseGameForms()
{
    Application* application = Application::Current();
    if (!application)
        return;
    // Hidden, not closed: a battle dialog would ask to retreat from a battle that goes with the
    // session. Topmost first, one at a time, looked for again after each: a form hidden may take
    // others with it (its popups) and the others may move. Every event is held meanwhile: an
    // action a record connects to a form's "Hide" could show that form again, or another, for
    // ever, or open a modal dialog over the game that goes; so nothing but the forms' own code
    // runs. Nothing is allocated, so that a session that ends with the heap exhausted leaves no
    // form over what it frees.
    Event::HoldAll();
    for (;;)
    {
        Form* topmost = nullptr;
        const PointerArray<Form>& forms = application->Forms();
        for (u16 i = forms.Count(); i-- > 0 && !topmost;)
            if (Form* form = forms.At(i);
                form->IsOpen() && (dynamic_cast<GameScreen*>(form) || dynamic_cast<CommonDialog*>(form)))
                topmost = form;
        if (!topmost)
            break;
        topmost->Hide();
    }
    Event::ResumeAll();
}

void GameSessionHost::ShowMainScreen()
{
    if (GameApplication* game = GameApplication::Current())
        (void)game->ShowMainScreen();
}

void GameSessionHost::ShowMainFrame(const char* frameName, ScoreEntry* fame)
{
    TurnLog::GameEnds(frameName && std::strcmp(frameName, "VictoryFrame") == 0);
    MainScreen* screen = MainScreen::Current();
    if (!screen)
        return;
    screen->SetPendingFame(fame);
    screen->ShowFrame(screen->FindPage(frameName));
}

void GameSessionHost::OpenMainScreen()
{
    // After ShowMainScreen and ShowMainFrame the start screen shows the session's page; without
    // one the program opens it on its main menu.
    if (MainScreen* screen = MainScreen::Current())
        screen->Open();
    else if (GameApplication* game = GameApplication::Current())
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
