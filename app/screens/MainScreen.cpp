/*
 * Runs the start screen as a set of pages of which at most one is current, switching between them
 * only through ShowFrame. The constructor registers the named actions that the record's buttons
 * call, and BindChildren fills the service frame, hides the result pages and makes the main menu
 * current. Presses on the victory or defeat page are taken in StylusDown, which uses the pending
 * hall-of-fame entry handed over by SetPendingFame. The card setters store the calling card before
 * switching pages, so the selection pages can read it when they show.
 */
#include "app/screens/MainScreen.h"

#include "app/GameApplication.h"
#include "app/controls/MenuFrame.h"
#include "app/screens/CharacterSelection.h"
#include "app/screens/FameMenu.h"
#include "app/screens/MainMenu.h"
#include "app/screens/MapSelection.h"
#include "app/screens/NewGameMenu.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/StylusEvent.h"

#include <cstring>

namespace
{
// Every page is optional: a record without one simply has no such page.
using Show = void (MainScreen::*)();

// Pairs an action name with the screen method it runs; the constructor turns each entry into one
// MethodAction bound to the new screen.
struct NamedAction
{
    const char* name;
    Show show;
};

constexpr NamedAction ShowActions[] = {
    {"ShowLumora", &MainScreen::ShowLumora},           {"ShowBuild", &MainScreen::ShowBuild},
    {"ShowCredits", &MainScreen::ShowCredits},         {"ShowFameMenu", &MainScreen::ShowFameMenu},
    {"ShowOrvenda", &MainScreen::ShowOrvenda},         {"ShowIntro", &MainScreen::ShowIntro},
    {"ShowMainMenu", &MainScreen::ShowMainMenu},       {"ShowNewGameHelp", &MainScreen::ShowNewGameHelp},
    {"ShowNewGameMenu", &MainScreen::ShowNewGameMenu}, {"ShowService", &MainScreen::ShowService},
    {"SwitchGame", &MainScreen::SwitchGame},           {"Quit", &MainScreen::Quit},
};
} // namespace

const BoundChild MainScreen::BoundChildren[] = {
    OptionalChild<&MainScreen::pleaseWait>("PleaseWait"),
    OptionalChild<&MainScreen::victoryFrame>("VictoryFrame"),
    OptionalChild<&MainScreen::defeatFrame>("DefeatFrame"),
    OptionalChild<&MainScreen::mainMenu>("MainMenu"),
    OptionalChild<&MainScreen::newGameMenu>("NewGameMenu"),
    OptionalChild<&MainScreen::fameMenu>("FameMenu"),
    OptionalChild<&MainScreen::introFrame>("IntroFrame"),
    OptionalChild<&MainScreen::newGameHelpFrame>("NewGameHelpFrame"),
    OptionalChild<&MainScreen::buildFrame>("BuildFrame"),
    OptionalChild<&MainScreen::serviceFrame>("ServiceFrame"),
    OptionalChild<&MainScreen::orvendaFrame>("OrvendaFrame"),
    OptionalChild<&MainScreen::lumoraFrame>("LumoraFrame"),
    OptionalChild<&MainScreen::creditsFrame>("CreditsFrame"),
    OptionalChild<&MainScreen::characterSelection>("CharacterSelection"),
    OptionalChild<&MainScreen::mapSelection>("MapSelection"),
};

const ChildBindings MainScreen::Bindings(BoundChildren, &Form::Bindings);

MainScreen::MainScreen(const Node& node) : Form(FormLayer::Screen, node)
{
    AddAction(new MethodAction<MainScreen>("SelectCharacter", this, &MainScreen::SelectCharacter));
    AddAction(new MethodAction<MainScreen>("SelectMap", this, &MainScreen::SelectMap));
    // Twelve entries, so with the two select actions the screen offers fourteen named actions.
    for (const NamedAction& action : ShowActions)
        AddAction(new MethodAction<MainScreen>(action.name, this, action.show));
}

MainScreen::~MainScreen() = default;

void MainScreen::BindChildren()
{
    Library* library = Library::Current();
    // Content is loaded only when the frame was bound, a current library exists and it holds a
    // node of that name; otherwise the frame keeps what its own record gave it.
    if (const Node* service = serviceFrame && library ? library->FindNodeOrNull("ServiceFrame") : nullptr)
        serviceFrame->LoadContent(*service);
    // Either page may be missing from a record.
    for (Component* page : {defeatFrame, victoryFrame})
        if (page)
            page->Hide();
    // current is still null here, so the main menu is shown; with no main menu bound,
    // ShowFrame(null) returns at once and no page is current.
    ShowFrame(mainMenu);
}

Component* MainScreen::FindPage(const char* pageName) const
{
    if (!pageName)
        return nullptr;
    // Built on each call from the members' present values, so an unbound page maps to null just as
    // an unknown name does; the search is a linear strcmp over fifteen names.
    const struct
    {
        const char* name;
        Component* page;
    } pages[] = {
        {"PleaseWait", pleaseWait},     {"VictoryFrame", victoryFrame},
        {"DefeatFrame", defeatFrame},   {"MainMenu", mainMenu},
        {"NewGameMenu", newGameMenu},   {"FameMenu", fameMenu},
        {"IntroFrame", introFrame},     {"NewGameHelpFrame", newGameHelpFrame},
        {"BuildFrame", buildFrame},     {"ServiceFrame", serviceFrame},
        {"OrvendaFrame", orvendaFrame}, {"LumoraFrame", lumoraFrame},
        {"CreditsFrame", creditsFrame}, {"CharacterSelection", characterSelection},
        {"MapSelection", mapSelection},
    };
    for (const auto& entry : pages)
        if (std::strcmp(entry.name, pageName) == 0)
            return entry.page;
    return nullptr;
}

void MainScreen::OnShow()
{
    Form::OnShow();
    // Only the main menu needs fresh state on return to this screen, because its buttons depend on
    // the parked game and the hall of fame.
    if (current && current == mainMenu)
        mainMenu->UpdateButtons();
}

void MainScreen::ShowFrame(Component* frame)
{
    if (frame == current)
        return;
    // Hiding or showing a page may destroy the screen; the watch turns false then, and nothing
    // after that touches members, not even Unlock.
    ComponentWatch self(this);
    Lock();
    if (current)
        current->Hide();
    // Set before Show, so code run by the new page's Show already sees it as current.
    current = frame;
    if (frame && self)
        frame->Show();
    if (!self)
        return;
    Unlock();
    PresentAll();
}

bool MainScreen::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    // The base form and its controls get the press first; a press it takes, or one that destroyed
    // the screen, counts as handled.
    if (Form::StylusDown(event) || !self)
        return true;
    if (current && current == victoryFrame)
    {
        // The hall of fame opens at the new entry; without the hall's page, or without an entry
        // (a game won by a cheat), the main menu follows.
        ScoreEntry* entry = fameMenu ? pendingFame : nullptr;
        // Cleared before the switch so the entry is used once; a later press on the victory page
        // falls back to the main menu.
        pendingFame = nullptr;
        ShowFrame(entry ? static_cast<Component*>(fameMenu) : mainMenu);
        // The entry is shown only when the fame menu actually became current and the screen
        // survived the switch.
        if (entry && self && current == fameMenu)
            fameMenu->ShowEntry(*entry);
        return true;
    }
    if (current && current == defeatFrame)
    {
        ShowFrame(mainMenu);
        return true;
    }
    // Presses on any other page are left unhandled for the caller.
    return false;
}

void MainScreen::SelectCharacter(void* card)
{
    // The card comes from the action as an untyped pointer and is kept as a component without
    // checks.
    characterCard = static_cast<Component*>(card);
    // The page may be showing already (a choice refused): its cards follow the card in choice.
    if (characterSelection)
        characterSelection->MarkTaken();
    ShowFrame(characterSelection);
}

void MainScreen::SelectMap(void* card)
{
    mapCard = static_cast<Component*>(card);
    ShowFrame(mapSelection);
}

void MainScreen::ShowMainMenu()
{
    ShowFrame(mainMenu);
}

void MainScreen::ShowNewGameMenu()
{
    ShowFrame(newGameMenu);
}

void MainScreen::ShowFameMenu()
{
    ShowFrame(fameMenu);
}

void MainScreen::ShowCredits()
{
    ShowFrame(creditsFrame);
}

void MainScreen::ShowIntro()
{
    ShowFrame(introFrame);
}

void MainScreen::ShowBuild()
{
    ShowFrame(buildFrame);
}

void MainScreen::ShowService()
{
    ShowFrame(serviceFrame);
}

void MainScreen::ShowOrvenda()
{
    ShowFrame(orvendaFrame);
}

void MainScreen::ShowLumora()
{
    ShowFrame(lumoraFrame);
}

void MainScreen::ShowNewGameHelp()
{
    ShowFrame(newGameHelpFrame);
}

void MainScreen::SwitchGame()
{
    // Without a current game application the action does nothing.
    if (GameApplication* game = GameApplication::Current())
        game->SwitchGame();
}

void MainScreen::Quit()
{
    if (Application* application = Application::Current())
        application->ShutDown();
}
