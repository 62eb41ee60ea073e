#pragma once

// The start screen: the one form the user sees outside a game. It holds every front-end page as a
// child frame and shows exactly one of them at a time (ShowFrame): the main menu, the new-game
// menu with the character and map selections, the hall of fame, the credits and information
// pages, the page shown while a new game is built, and the pages that announce a victory or a
// defeat. Pages are found by name once the record is loaded (direct children first, then their
// subtrees); a page the record lacks is null, and showing it hides the current page and shows
// nothing. The menu frame "ServiceFrame" takes the content of the top-level record "ServiceFrame".
// After the load the victory and defeat pages are hidden and the main menu is current.
//
// Actions (made before the record is read, so that its buttons can connect to them):
//   "SelectCharacter", "SelectMap"   the calling card becomes the card in choice, and the character
//                                    or map selection shows
//   "ShowMainMenu", "ShowNewGameMenu", "ShowFameMenu", "ShowCredits", "ShowIntro", "ShowBuild",
//   "ShowService", "ShowOrvenda", "ShowLumora", "ShowNewGameHelp"   show that page
//   "SwitchGame"                     the game application's switch
//   "Quit"                           the application shuts down (no game runs: nothing is saved)
//
// A press on the victory or defeat page that no control takes leaves it: after a victory with a
// pending hall-of-fame entry for the hall of fame, opened at that entry, otherwise for the main
// menu.
//
// The start screen lives in its form-cache slot and is the current start screen while it exists;
// a rebuilt one starts again on the main menu, with no card in choice and no pending entry.

#include "foundation/CurrentInstance.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Form.h"

class CharacterSelection;
class FameMenu;
class MainMenu;
class MapSelection;
class MenuFrame;
class NewGameMenu;
class ScoreEntry;

class MainScreen : public Form, public CurrentInstance<MainScreen>
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    explicit MainScreen(const Node& node);
    ~MainScreen() override;

    void BindChildren() override;
    // The main menu refreshes its buttons whenever the screen shows with it current.
    void OnShow() override;
    bool StylusDown(StylusEvent& event) override;

    // Makes the page current, changing the screen as one picture; nothing when it is current.
    void ShowFrame(Component* frame);
    // The page of that name (one of the pages the screen knows); null when it has none.
    Component* FindPage(const char* pageName) const;
    // The entry of a game just won, shown when the victory page is left (not owned).
    void SetPendingFame(ScoreEntry* entry) { pendingFame = entry; }

    void SelectCharacter(void* card);
    void SelectMap(void* card);
    void ShowMainMenu();
    void ShowNewGameMenu();
    void ShowFameMenu();
    void ShowCredits();
    void ShowIntro();
    void ShowBuild();
    void ShowService();
    void ShowOrvenda();
    void ShowLumora();
    void ShowNewGameHelp();
    void SwitchGame();
    void Quit();

    Component* CurrentFrame() const { return current; }
    ::MainMenu* GetMainMenu() const { return mainMenu; }
    ::NewGameMenu* GetNewGameMenu() const { return newGameMenu; }
    ::FameMenu* GetFameMenu() const { return fameMenu; }
    ::CharacterSelection* GetCharacterSelection() const { return characterSelection; }
    ::MapSelection* GetMapSelection() const { return mapSelection; }
    Component* PleaseWait() const { return pleaseWait; }
    Component* CharacterCardInChoice() const { return characterCard; }
    Component* MapCardInChoice() const { return mapCard; }
    ScoreEntry* PendingFame() const { return pendingFame; }

private:
    Component* current = nullptr;
    Component* pleaseWait = nullptr;
    Component* victoryFrame = nullptr;
    Component* defeatFrame = nullptr;
    ::MainMenu* mainMenu = nullptr;
    ::NewGameMenu* newGameMenu = nullptr;
    ::FameMenu* fameMenu = nullptr;
    Component* introFrame = nullptr;
    Component* newGameHelpFrame = nullptr;
    Component* buildFrame = nullptr;
    MenuFrame* serviceFrame = nullptr;
    Component* orvendaFrame = nullptr;
    Component* lumoraFrame = nullptr;
    Component* creditsFrame = nullptr;
    ::CharacterSelection* characterSelection = nullptr;
    ::MapSelection* mapSelection = nullptr;
    Component* characterCard = nullptr;
    Component* mapCard = nullptr;
    ScoreEntry* pendingFame = nullptr;
};
