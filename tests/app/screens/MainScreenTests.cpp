// The start screen over the whole game: where the program goes without a save, its pages one at a
// time, the victory and defeat pages left by a tap, the main menu's buttons by the game's state.

#include "app/GameApplication.h"
#include "app/cards/CharacterRollout.h"
#include "app/cards/MapRollout.h"
#include "app/screens/MainMenu.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapScreen.h"
#include "app/screens/NewGameMenu.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "media/canvas/ScreenCanvas.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
GameHarness::Setup StartSetup(i16 width = 240, i16 height = 320)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    return setup;
}

std::string PageName(const MainScreen& screen)
{
    const Component* page = screen.CurrentFrame();
    return page && page->Name() ? page->Name() : "";
}

// The pages visible on the screen, by name.
std::string VisiblePages(const MainScreen& screen)
{
    std::string names;
    for (const Component* child : screen.Children())
        if (child->IsVisible())
            names += std::string(names.empty() ? "" : " ") + child->Name();
    return names;
}
} // namespace

// Without a save the program opens the start screen on its main menu.
TEST(MainScreenTest, WithoutASaveTheStartScreenOpensOnTheMainMenu)
{
    GameHarness game(StartSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    EXPECT_EQ(Session::Current(), nullptr);
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(PageName(*screen), "MainMenu");
    EXPECT_EQ(VisiblePages(*screen), "MainMenu");
}

// Each action shows its page and only it; showing the current page again changes nothing.
TEST(MainScreenTest, TheActionsShowOnePageAtATime)
{
    GameHarness game(StartSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    const struct
    {
        const char* action;
        const char* page;
    } cases[] = {
        {"ShowNewGameMenu", "NewGameMenu"},
        {"ShowCredits", "CreditsFrame"},
        {"ShowIntro", "IntroFrame"},
        {"ShowBuild", "BuildFrame"},
        {"ShowService", "ServiceFrame"},
        {"ShowOrvenda", "OrvendaFrame"},
        {"ShowFameMenu", "FameMenu"},
        {"ShowLumora", "LumoraFrame"},
        {"ShowNewGameHelp", "NewGameHelpFrame"},
        {"ShowMainMenu", "MainMenu"},
    };
    for (const auto& c : cases)
    {
        Action* action = screen->FindAction(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        action->ExecuteNoArg();
        EXPECT_EQ(PageName(*screen), c.page) << c.action;
        EXPECT_EQ(VisiblePages(*screen), c.page) << c.action;
    }
    screen->ShowMainMenu();
    screen->ShowMainMenu();
    EXPECT_EQ(VisiblePages(*screen), "MainMenu");
}

// A tap on the victory or the defeat page that no control takes leads to the main menu when no
// hall-of-fame entry is pending (FameMenuTests follow a pending one).
TEST(MainScreenTest, TheVictoryAndDefeatPagesAreLeftByATap)
{
    GameHarness game(StartSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    for (const char* page : {"VictoryFrame", "DefeatFrame"})
    {
        screen->ShowFrame(screen->FindPage(page));
        ASSERT_EQ(PageName(*screen), page);
        std::string error;
        ASSERT_TRUE(game.Play("+0 tap 120 300\n+400 wait @MainScreen 100\n", error)) << error;
        EXPECT_EQ(PageName(*screen), "MainMenu") << page;
    }
}

// A record without some pages still makes a start screen: the missing ones are skipped.
TEST(MainScreenTest, MissingPagesAreSkipped)
{
    GameHarness::Setup setup = StartSetup();
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Bare.dat", "Bare : MainScreen { .Style(System); }\n"}};
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    const Node* record = Library::Current()->FindNodeOrNull("Bare");
    ASSERT_NE(record, nullptr);
    Form* form = game.App().CreateForm(*record);
    auto* screen = dynamic_cast<MainScreen*>(form);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentFrame(), nullptr);
    EXPECT_EQ(screen->FindPage("VictoryFrame"), nullptr);
    screen->ShowCredits();
    EXPECT_EQ(screen->CurrentFrame(), nullptr);
    form->Release();
}

// The main menu disables the switch without a parked game and the hall of fame without its page,
// and shows one logo by the parity of the games played, each time it shows.
TEST(MainScreenTest, TheMainMenuFollowsTheGamesState)
{
    GameHarness game(StartSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    MainMenu* menu = screen->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->SwitchButton()->IsEnabled());
    EXPECT_FALSE(menu->FameButton()->IsEnabled());
    EXPECT_TRUE(menu->NewGameButton()->IsEnabled());
    EXPECT_TRUE(menu->OrvendaLogo()->IsVisible());
    EXPECT_FALSE(menu->LumoraLogo()->IsVisible());

    Settings::Current()->SetInteger("PlayedGames", 3);
    screen->ShowCredits();
    screen->ShowMainMenu();
    EXPECT_FALSE(menu->OrvendaLogo()->IsVisible());
    EXPECT_TRUE(menu->LumoraLogo()->IsVisible());
}

// Golden pictures of the main menu, the new-game menu, the character and map selections, a text
// page, the credits and the victory and defeat pages on the portrait, turned, square and large
// screens.
TEST(MainScreenTest, ThePagesLookAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}};
    for (const auto& size : screens)
    {
        const std::string suffix = std::to_string(size[0]) + "x" + std::to_string(size[1]);
        SCOPED_TRACE(suffix);
        GameHarness game(StartSetup(size[0], size[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        MainScreen* screen = MainScreen::Current();
        ASSERT_NE(screen, nullptr);
        NewGameMenu* menu = screen->GetNewGameMenu();
        ASSERT_NE(menu, nullptr);
        const std::pair<const char*, std::function<void()>> pages[] = {
            {"main-menu", [] {}},
            {"new-game-menu", [&] { screen->ShowNewGameMenu(); }},
            {"character-selection", [&] { screen->SelectCharacter(menu->CharacterChoice()->Card()); }},
            {"map-selection", [&] { screen->SelectMap(menu->MapChoice()->Card()); }},
            {"intro-page", [&] { screen->ShowIntro(); }},
            {"credits-page", [&] { screen->ShowCredits(); }},
            {"victory-page", [&] { screen->ShowFrame(screen->FindPage("VictoryFrame")); }},
            {"defeat-page", [&] { screen->ShowFrame(screen->FindPage("DefeatFrame")); }},
        };
        for (const auto& [page, show] : pages)
        {
            const std::string name = std::string(page) + "-" + suffix;
            show();
            std::string error;
            EXPECT_TRUE(game.Play("+100 shot " + GoldenPicture::ShotPath(name) + "\n", error)) << error;
            EXPECT_EQ(GoldenPicture::Compare(name), "");
        }
    }
}

// A single game chosen by taps alone: the new-game menu, a lord from the character selection, a
// map from the map selection, then the start, which writes the choices and begins the game on the
// map screen.
TEST(MainScreenTest, ASingleGameIsChosenAndStartedByTaps)
{
    GameHarness game(StartSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    const std::string script =
        "0 tap @MainScreen.MainMenu.Buttons.NewGameButton\n"
        "+300 tap @MainScreen.NewGameMenu.ScrollFrame.Character.CaptionFrame\n"
        "+300 tap @MainScreen.NewGameMenu.ScrollFrame.Character.ContentFrame.Card\n"
        "+300 tap @MainScreen.CharacterSelection.ScrollFrame.Brannock.CaptionFrame\n"
        "+300 tap @MainScreen.CharacterSelection.ScrollFrame.Brannock.ContentFrame.Ferra\n"
        "+300 tap @MainScreen.NewGameMenu.ScrollFrame.Character.CaptionFrame\n"
        "+300 tap @MainScreen.NewGameMenu.ScrollFrame.Map.CaptionFrame\n"
        "+300 tap @MainScreen.NewGameMenu.ScrollFrame.Map.ContentFrame.Card\n"
        "+300 tap @MainScreen.MapSelection.ScrollFrame.MapList.ContentFrame.Fenreach\n"
        "+300 tap @MainScreen.NewGameMenu.FooterFrame.StartButton\n"
        // The game's first turn greets the person with the turn dialog.
        "+0 wait @TurnDialog 5000\n+0 key 13\n";
    std::string error;
    EXPECT_TRUE(game.Play(script, error)) << error;
    ASSERT_NE(Session::Current(), nullptr) << game.Game().Refusal();
    String value;
    EXPECT_STREQ(Settings::Current()->GetString(value, "Character", "").CStr(), "Brannock.Ferra");
    EXPECT_STREQ(Settings::Current()->GetString(value, "Map", "").CStr(), "Fenreach");
    EXPECT_STREQ(Settings::Current()->GetString(value, "GameType", "").CStr(), "Single");
    EXPECT_EQ(Settings::Current()->GetInteger("PlayedGames", 0), 1);
}

// The start screen is always upright, whatever the preference gives the map screen: with
// "Landscape" on, the game started from the menu turns the display as the map screen comes, and the
// defeat that ends it turns it upright again as the start screen comes back.
TEST(MainScreenTest, TheStartScreenIsUprightWhileTheMapScreenTurns)
{
    GameHarness::Setup setup = StartSetup();
    setup.files = {{"Data/TurnTest.dat",
                    "TurnTest : Preferences { Landscape : Boolean(true); "
                    "Character : String(\"Brannock.Ferra\"); Map : String(\"Fenreach\"); "
                    "GameType : String(\"Single\"); PlayersNumber : Integer(2); "
                    "ShowTurnInfo : Boolean(false); FastMoves : Boolean(true); "
                    "EnableMusic : Boolean(false); }\n"}};
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    ScreenCanvas* display = ScreenCanvas::Current();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->Orientation(), ScreenCanvas::Portrait);
    EXPECT_EQ(game.App().ScreenSize().width, 240);
    ASSERT_NE(MainScreen::Current(), nullptr);
    EXPECT_TRUE(MainScreen::Current()->IsOpen());

    std::string error;
    ASSERT_TRUE(game.Play("0 tap @MainScreen.MainMenu.Buttons.NewGameButton\n"
                          "+300 tap @MainScreen.NewGameMenu.FooterFrame.StartButton\n"
                          "+300 wait @MapScreen 5000\n",
                          error))
        << error;
    ASSERT_NE(Session::Current(), nullptr) << game.Game().Refusal();
    EXPECT_EQ(display->Orientation(), ScreenCanvas::Landscape);
    EXPECT_EQ(game.App().ScreenSize().width, 320);
    EXPECT_EQ(game.App().ScreenSize().height, 240);

    MapScreen* map = MapScreen::Current();
    ASSERT_NE(map, nullptr);
    const std::string shot = "defeat-upright-240x320";
    ASSERT_TRUE(game.Surrender(*map, "+100 shot " + GoldenPicture::ShotPath(shot) + "\n", error)) << error;
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(display->Orientation(), ScreenCanvas::Portrait);
    EXPECT_EQ(game.App().ScreenSize().width, 240);
    EXPECT_EQ(game.App().ScreenSize().height, 320);
    ASSERT_NE(MainScreen::Current(), nullptr);
    EXPECT_EQ(PageName(*MainScreen::Current()), "DefeatFrame");
    EXPECT_EQ(GoldenPicture::Compare(shot), "");
}
