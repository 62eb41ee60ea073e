// The game screens' shared frame over the whole game: its children, the game menu and its items,
// the console's key, the status icons and the exit, with real taps on the real loop.

#include "app/GameApplication.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandBrief.h"
#include "app/panels/LandSummary.h"
#include "app/panels/SuppliesInfo.h"
#include "app/screens/GameScreen.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Rect.h"
#include "foundation/settings/Settings.h"
#include "media/filters/BlendFilter.h"
#include "media/pictures/Icon.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/actions/Action.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormClass.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/MenuItemList.h"
#include "ui/menus/PopupMenu.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The smallest screen the frame accepts: every required child, the scroll bars in their frames.
const char* const ScreenRecord =
    "Probe : ProbeScreen\n"
    "{\n"
    "    .Style(Thornmarch);\n"
    "    .Align(alClient);\n"
    "    .MenuPosition(20, 60);\n"
    "    Top : Frame (0, 48, alTop)\n"
    "    {\n"
    "        MenuButton : Button (80, 40, alLeft) { .Caption(\"Menu\"); }\n"
    "        HelpButton : Button (80, 40, alLeft) { .Caption(\"Help\"); }\n"
    "        CloseButton : Button (80, 40, alRight) { .Caption(\"Close\"); }\n"
    "        TitleLabel : Label (0, 40, alClient, \"\");\n"
    "    }\n"
    "    BatteryLow : Label (0, 60, \"Low\");\n"
    "    BatteryCritical : Label (80, 60, \"Critical\");\n"
    "    MemoryLow : Label (160, 60, \"Memory\");\n"
    "    HScrollFrame : Frame (0, 24, alBottom) { HScroll : ScrollBar (alClient); }\n"
    "    VScrollFrame : Frame (24, 0, alRight) { VScroll : ScrollBar (alClient); }\n"
    "}\n";

// The game screens' frame as the game shows it: the title bar with the flag and the generated
// status icons, the player's treasury and field army, and the land panels of the player's home.
const char* const SeatRecord = R"(Seat : ProbeScreen
{
    .Style(Thornmarch);
    .Class(MapScreen);
    .Align(alClient);
    .MenuPosition(0, 48);
    TitleBar : Frame (0, 48, alTop)
    {
        MenuButton : Button (88, 40, alLeft) { .Caption("Menu"); }
        FlagImage : Image (0, 0, 40, 40, "") { .Align(alLeft); }
        CloseButton : Button (72, 40, alRight) { .Caption("Leave"); }
        HelpButton : Button (48, 40, alRight) { .Caption("?"); }
        MemoryLow : Image (0, 0, 40, 40, Thornmarch.Status.MemoryLow) { .Align(alRight); }
        BatteryCritical : Image (0, 0, 40, 40, Thornmarch.Status.BatteryCritical) { .Align(alRight); }
        BatteryLow : Image (0, 0, 40, 40, Thornmarch.Status.BatteryLow) { .Align(alRight); }
        TitleLabel : Label ("") { .Align(alClient); }
    }
    SideFrame : Frame (0, 136, alTop)
    {
        Stock : SuppliesInfo (8, 4, 464, 60);
        CampaignArmy : ArmyInfo (8, 64, 464, 68);
    }
    SummaryFrame : Frame (0, 232, alBottom) { LandSummary : LandSummary (0, 0, 480, 232); }
    BriefFrame : Frame (0, 120, alBottom) { LandBrief : LandBrief (0, 0, 480, 120); }
    HScrollFrame : Frame (0, 24, alBottom) { HScroll : ScrollBar (alClient); }
    VScrollFrame : Frame (24, 0, alRight) { VScroll : ScrollBar (alClient); }
}
)";

class ProbeScreen : public GameScreen
{
public:
    explicit ProbeScreen(const Node& node) : GameScreen(node) {}
};

// A form that counts its showings; as "PrefsDialog" it may take the screen that opened it away,
// as a change of orientation does.
class ProbeForm : public Form
{
public:
    explicit ProbeForm(const Node& node) : Form(FormLayer::Dialog, node) {}
    void OnShow() override
    {
        Form::OnShow();
        ++shown;
        if (Form* screen = victim)
        {
            victim = nullptr;
            screen->Close();
            screen->Release();
        }
    }
    static inline int shown = 0;
    static inline Form* victim = nullptr;
};

GameHarness::Setup ScreenSetup(std::vector<std::pair<std::string, std::string>> more = {})
{
    GameHarness::Setup setup;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Probe.dat", ScreenRecord}};
    for (auto& file : more)
        setup.files.push_back(std::move(file));
    return setup;
}

class GameScreenTest : public ::testing::Test
{
protected:
    void Start(std::vector<std::pair<std::string, std::string>> more = {})
    {
        game = std::make_unique<GameHarness>(ScreenSetup(std::move(more)));
        ASSERT_TRUE(game->IsRunning()) << game->Failure();
        game->App().RegisterFormClass(new FormClassOf<ProbeScreen>("ProbeScreen"));
        ProbeForm::shown = 0;
        ProbeForm::victim = nullptr;
    }
    void TearDown() override { game.reset(); }

    GameScreen* Open()
    {
        auto* screen =
            dynamic_cast<GameScreen*>(game->App().CreateForm(*Library::Current()->FindNode("Probe")));
        if (screen)
            screen->Open();
        return screen;
    }

    bool Play(const std::string& script)
    {
        std::string error;
        const bool played = game->Play(script, error);
        EXPECT_EQ(error, "");
        return played;
    }

    // Opens the game menu from its button and taps the item in the middle, then plays the rest.
    bool Choose(GameScreen& screen, const char* item, const std::string& rest)
    {
        std::string error;
        const bool played = game->ChooseFromGameMenu(screen, "Probe.Top.MenuButton", item, rest, error);
        EXPECT_EQ(error, "");
        return played;
    }

    std::unique_ptr<GameHarness> game;
};
} // namespace

// The status icons by the battery's charge and the free memory, at and around each threshold.
TEST(GameScreenStatusTest, TheIconsFollowTheBatteryAndTheFreeMemory)
{
    constexpr u32 Capacity = 0x800000;
    struct Case
    {
        u8 battery;
        u32 freeBytes;
        bool low;
        bool critical;
        bool memory;
    };
    const Case cases[] = {
        {100, Capacity, false, false, false},        {30, Capacity, false, false, false},
        {29, Capacity, true, false, false},          {15, Capacity, true, false, false},
        {14, Capacity, false, true, false},          {0, Capacity, false, true, false},
        {255, Capacity, false, false, false},        {100, Capacity / 5, false, false, false},
        {100, Capacity / 5 - 1, false, false, true}, {100, 0, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "battery " << int(c.battery) << ", free " << c.freeBytes);
        const GameScreen::StatusIcons icons = GameScreen::StatusFor(c.battery, c.freeBytes, Capacity);
        EXPECT_EQ(icons.batteryLow, c.low);
        EXPECT_EQ(icons.batteryCritical, c.critical);
        EXPECT_EQ(icons.memoryLow, c.memory);
    }
}

// The icons start hidden; the 5000 ms timer shows the battery's state as the device reports it.
TEST_F(GameScreenTest, TheStatusTimerShowsTheBatteryIcons)
{
    Start();
    GameScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->BatteryLowIcon()->IsVisible());
    EXPECT_FALSE(screen->BatteryCriticalIcon()->IsVisible());
    EXPECT_FALSE(screen->MemoryLowIcon()->IsVisible());

    game->Backend().SetBattery(20);
    ASSERT_TRUE(Play("5100 wait @Probe 10\n"));
    EXPECT_TRUE(screen->BatteryLowIcon()->IsVisible());
    EXPECT_FALSE(screen->BatteryCriticalIcon()->IsVisible());

    game->Backend().SetBattery(10);
    ASSERT_TRUE(Play("+5100 wait @Probe 10\n"));
    EXPECT_FALSE(screen->BatteryLowIcon()->IsVisible());
    EXPECT_TRUE(screen->BatteryCriticalIcon()->IsVisible());
    screen->Release();
}

// The game menu opens at the record's position from the menu button; its items run the screen's
// and the application's actions; "Console" shows only with the preference; the exit follows
// SetExitEnabled together with the close button.
TEST_F(GameScreenTest, TheMenuButtonOpensTheGameMenuWithItsItemsConnected)
{
    Start();
    Settings::Current()->SetBoolean("Console", false);
    GameScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    PopupMenu* menu = screen->GameMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(screen->MenuPosition().x, 10) << "scaled to the small screen";
    EXPECT_EQ(screen->MenuPosition().y, 30);
    for (const char* name : {"Undo", "Switch"})
    {
        MenuItem* item = menu->List().Find(name);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->DefaultEvent()->ConnectionCount(), 1);
        EXPECT_EQ(item->DefaultEvent()->ConnectionAt(0), game->Game().FindAction(name));
    }
    const std::pair<const char*, const char*> own[] = {{"Exit", "Hibernate"},
                                                       {"Prefs", "ShowPreferences"},
                                                       {"Minimize", "Minimize"},
                                                       {"Console", "ShowConsole"}};
    for (const auto& [itemName, actionName] : own)
    {
        MenuItem* item = menu->List().Find(itemName);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->DefaultEvent()->ConnectionCount(), 1);
        EXPECT_EQ(item->DefaultEvent()->ConnectionAt(0), screen->FindAction(actionName));
    }
    ASSERT_NE(screen->ConsoleItem(), nullptr);
    EXPECT_FALSE(screen->ConsoleItem()->IsVisible());
    Settings::Current()->SetBoolean("Console", true);
    screen->ApplySettings();
    EXPECT_TRUE(screen->ConsoleItem()->IsVisible());

    ASSERT_TRUE(Play("0 tap @Probe.Top.MenuButton\n+300 wait @Probe 1000\n"));
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->TopLeft().x, 10);
    EXPECT_EQ(menu->TopLeft().y, 30);
    ASSERT_TRUE(Play("+0 tap @Probe.Top.TitleLabel\n+300 wait @Probe 1000\n"));
    EXPECT_FALSE(menu->IsOpen()) << "a press outside closes it";

    screen->SetExitEnabled(false);
    EXPECT_FALSE(screen->ExitItem()->IsEnabled());
    EXPECT_FALSE(screen->CloseButton()->IsEnabled());
    EXPECT_FALSE(screen->CloseButton()->IsVisible());
    screen->SetExitEnabled(true);
    EXPECT_TRUE(screen->ExitItem()->IsEnabled());
    EXPECT_TRUE(screen->CloseButton()->IsVisible());
    screen->Release();
}

// A game menu without the items the screen looks for: the screen is built and its menu opens;
// the items it lacks are skipped, and the exit works on the close button alone.
TEST_F(GameScreenTest, AGameMenuWithoutTheItemsIsSkipped)
{
    Start({{"Data/Forms/GameMenu.dat",
            "GameMenu : PopupMenu { .Style(Thornmarch); Other : MenuItem(\"Other\"); }\n"}});
    GameScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ExitItem(), nullptr);
    EXPECT_EQ(screen->ConsoleItem(), nullptr);
    screen->SetExitEnabled(false);
    screen->ApplySettings();
    EXPECT_FALSE(screen->CloseButton()->IsVisible());
    ASSERT_TRUE(Choose(*screen, "Other", "+300 wait @Probe 1000\n"));
    screen->Release();
}

// The back-quote opens the console whatever the preference says; other characters do not. While
// a form (here the preferences) has no class, its action opens nothing; help without a topic does
// nothing.
TEST_F(GameScreenTest, TheBackQuoteOpensTheConsole)
{
    Start({{"Data/Forms/Prefs.dat", "PrefsDialog : PrefsDialog (200, 100);\n"}});
    Settings::Current()->SetBoolean("Console", false);
    GameScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Play("0 char a\n+100 wait @Probe 10\n"));
    testing::internal::CaptureStderr();
    screen->FindAction("ShowPreferences")->ExecuteNoArg();
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(game->App().FindByPath("PrefsDialog"), nullptr) << "no class for the preferences";
    screen->FindAction("ShowHelp")->ExecuteNoArg();
    EXPECT_EQ(screen->HelpTopic(), nullptr);
    EXPECT_TRUE(screen->IsActive());

    ASSERT_TRUE(Play("+100 char 96\n+300 wait @ConsoleDialog 1000\n+100 key 27\n+300 wait @Probe 1000\n"));
    screen->Release();
}

// The preferences chosen from the game menu may take the screen, and its menu with the item that
// was chosen, away before the action returns (a new orientation rebuilds the screen): nothing of
// either is touched afterwards.
TEST_F(GameScreenTest, PreferencesThatTakeTheScreenAwayLeaveNothingTouched)
{
    Start({{"Data/Forms/Prefs.dat", "PrefsDialog : ProbePrefs (200, 100);\n"}});
    game->App().RegisterFormClass(new FormClassOf<ProbeForm>("ProbePrefs"));
    GameScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ProbeForm::victim = screen;
    ASSERT_TRUE(Choose(*screen, "Prefs", "+300 wait @PrefsDialog 1000\n"));
    EXPECT_EQ(ProbeForm::shown, 1);
    EXPECT_EQ(ProbeForm::victim, nullptr) << "the screen went inside its own item's action";
    EXPECT_EQ(game->App().FindByPath("Probe"), nullptr);
}

// The exit asks "QuitConfirm": refused, the screen stays and the program runs on; confirmed, the
// program shuts down.
TEST_F(GameScreenTest, TheExitAsksBeforeTheProgramEnds)
{
    Start();
    GameScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Choose(
        *screen, "Exit",
        "+300 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.NoButton\n+300 wait @Probe 1000\n"));
    EXPECT_FALSE(game->App().IsQuitting());
    EXPECT_TRUE(screen->IsOpen());
    ASSERT_TRUE(
        Choose(*screen, "Exit", "+300 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n"));
    EXPECT_TRUE(game->App().IsQuitting());
    screen->Release();
}

// A screen record that lacks a required child, or gives one of another class than the screen
// uses, makes no screen.
TEST_F(GameScreenTest, AScreenWithoutItsChildrenDoesNotOpen)
{
    std::string lacking = ScreenRecord;
    lacking.replace(lacking.find("Probe : ProbeScreen"), 19, "Lacking : ProbeScreen");
    lacking.replace(lacking.find("MenuButton"), 10, "MenuKnob");
    std::string mistyped = ScreenRecord;
    mistyped.replace(mistyped.find("Probe : ProbeScreen"), 19, "Mistyped : ProbeScreen");
    mistyped.replace(mistyped.find("TitleLabel : Label (0, 40, alClient, \"\")"), 40,
                     "TitleLabel : Frame (0, 40, alClient)");
    Start({{"Data/Forms/Broken.dat", lacking + mistyped}});
    for (const char* name : {"Lacking", "Mistyped"})
    {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        Form* form = game->App().CreateForm(*Library::Current()->FindNode(name));
        (void)testing::internal::GetCapturedStderr();
        EXPECT_EQ(form, nullptr);
    }
}

// The flag of the player at the turn is drawn through the player's colour filter, and the status
// icons are the world's generated pictures; the frame, its panels and its opened game menu match
// golden pictures on the small and the large screen.
TEST(GameScreenLookTest, TheFrameShowsTheFlagInThePlayersColourAndTheStatusIcons)
{
    for (const i16 width : {i16(240), i16(480)})
    {
        const i16 height = i16(width * 4 / 3);
        const std::string suffix = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(suffix);
        GameHarness::Setup setup;
        setup.width = width;
        setup.height = height;
        setup.options.newGame = true;
        setup.files = {{"Data/Forms/Seat.dat", SeatRecord},
                       {"Data/SeatTest.dat",
                        "SeatTest : Preferences { Map : String(\"Fenreach\"); "
                        "GameType : String(\"Single\"); PlayersNumber : Integer(2); "
                        "ShowTurnInfo : Boolean(false); EnableMusic : Boolean(false); }\n"}};
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        game.App().RegisterFormClass(new FormClassOf<ProbeScreen>("ProbeScreen"));
        Player* player = Session::Current() ? Session::Current()->GetCurrentPlayer() : nullptr;
        ASSERT_NE(player, nullptr);

        auto* screen =
            dynamic_cast<GameScreen*>(game.App().CreateForm(*Library::Current()->FindNode("Seat")));
        ASSERT_NE(screen, nullptr);
        screen->Open();
        Image* flag = screen->FlagImage();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->Picture(), static_cast<Picture*>(player->GetCharacter()->GetNation()->GetFlag()));
        auto* filter = dynamic_cast<BlendFilter*>(flag->Filter());
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->GetColor().ToRGB565(), player->GetColor().ToRGB565());
        EXPECT_EQ(filter->Alpha(), player->GetFilter().Alpha());
        for (Component* icon :
             {screen->BatteryLowIcon(), screen->BatteryCriticalIcon(), screen->MemoryLowIcon()})
        {
            auto* image = dynamic_cast<Image*>(icon);
            ASSERT_NE(image, nullptr);
            EXPECT_NE(image->Picture(), nullptr) << icon->Name();
        }

        screen->TitleLabel()->SetCaption(player->GetCharacter()->GetName());
        dynamic_cast<SuppliesInfo*>(screen->FindChild("Stock"))->SetStock(&player->GetStock());
        dynamic_cast<ArmyInfo*>(screen->FindChild("CampaignArmy"))->SetArmy(&player->GetCampaign());
        dynamic_cast<LandBrief*>(screen->FindChild("LandBrief"))->SetLand(player->GetLocation());
        dynamic_cast<LandSummary*>(screen->FindChild("LandSummary"))->SetLand(player->GetLocation());
        // The timer shows the low battery; the memory icon shows as a heap near its end would.
        game.Backend().SetBattery(20);
        std::string error;
        ASSERT_TRUE(game.Play("+5100 wait @Seat 10\n", error)) << error;
        EXPECT_TRUE(screen->BatteryLowIcon()->IsVisible());
        screen->MemoryLowIcon()->SetVisible(true);
        game.App().Update();
        const std::string frame = "seat-" + suffix;
        ASSERT_TRUE(game.Play("+0 shot " + GoldenPicture::ShotPath(frame) + "\n", error)) << error;
        EXPECT_EQ(GoldenPicture::Compare(frame), "");

        const std::string menu = "seat-menu-" + suffix;
        ASSERT_TRUE(game.Play(
            "+0 tap @Seat.TitleBar.MenuButton\n+300 shot " + GoldenPicture::ShotPath(menu) + "\n", error))
            << error;
        EXPECT_TRUE(screen->GameMenu()->IsOpen());
        EXPECT_EQ(GoldenPicture::Compare(menu), "");
        screen->Release();
    }
}
