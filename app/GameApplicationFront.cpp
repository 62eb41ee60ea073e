// The game application's front: the game's classes, registered as the start-up begins, and its
// start screen, made ready from its form-cache slot and opened on its main menu, where the program
// goes when no game runs.

#include "app/GameApplication.h"
#include "app/GameClasses.h"
#include "app/screens/MainMenu.h"
#include "app/screens/MainScreen.h"
#include "foundation/RunLog.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/app/Application.h"
#include "ui/looks/StyleManager.h"

bool GameApplication::RegisterClasses()
{
    Application* application = Application::Current();
    StyleManager* styles = StyleManager::Current();
    return application && styles && GameClasses::Register(*this, *application, *styles);
}

MainScreen* GameApplication::ShowMainScreen()
{
    forms.ReleaseHiddenForms();
    auto* screen = dynamic_cast<MainScreen*>(forms.ShowForm("MainScreen"));
    // The start screen is always upright.
    if (ScreenCanvas* display = ScreenCanvas::Current())
        display->SetOrientation(0);
    return screen;
}

void GameApplication::OpenMainScreen()
{
    MainScreen* screen = ShowMainScreen();
    if (!screen || screen->IsIncomplete())
    {
        Stop("the start screen cannot be shown: the world has no complete \"MainScreen\" record");
        return;
    }
    screen->ShowFrame(screen->GetMainMenu());
    screen->Open();
    RunLog::Note("session: the start screen opens");
}
