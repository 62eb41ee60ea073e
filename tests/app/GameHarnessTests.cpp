// The game application as later tests drive it: over a staged program folder, on the virtual
// clock, with taps and keys that reach its windows through the headless host and its own loop.

#include "app/GameApplication.h"
#include "app/screens/MapScreen.h"
#include "app/screens/SplashScreen.h"
#include "battle/core/Battle.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/RecordingStartupLog.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/GameScreens.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A modal dialog with a button that closes it, packed beside the build's archives.
const char* const Probe = "Probe : Dialog (300, 200, \"Probe\")\n"
                          "{\n"
                          "    .Style(System);\n"
                          "    .Modal;\n"
                          "    Ok : Button (20, 60, 200, 40, \"Ok\") { .Connect(Form.Close); }\n"
                          "}\n";

GameHarness::Setup Screens(i16 width, i16 height)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.files = {{"Data/Forms/Probe.dat", Probe}};
    setup.options.startGame = false;
    return setup;
}
} // namespace

// The start-up over the build's archives and a fixture archive leaves the application running;
// a modal dialog opened by the test takes the script's tap on its button inside its own loop and
// closes, on each screen size, marchfeud-ce3's half-size surface among them (the game draws at
// 240 x 320 on the 480 x 640 display).
TEST(GameHarnessTest, AModalWindowTakesTheScriptsTapsInItsOwnLoop)
{
    const struct
    {
        i16 width;
        i16 height;
        bool halfSize;
        i16 drawnWidth;
    } screens[] = {{240, 320, false, 240}, {480, 640, false, 480}, {480, 640, true, 240}};
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                     (screen.halfSize ? " half size" : ""));
        RecordingStartupLog log;
        GameHarness::Setup setup = Screens(screen.width, screen.height);
        setup.halfSize = screen.halfSize;
        setup.log = &log;
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        EXPECT_EQ(log.steps.back(), "SplashGone") << "the start-up stops before the game to play";
        EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
        EXPECT_EQ(game.App().ScreenWidth(), screen.drawnWidth);

        const Node* record = Library::Current()->FindNodeOrNull("Probe");
        ASSERT_NE(record, nullptr);
        Form* probe = game.App().CreateForm(*record);
        ASSERT_NE(probe, nullptr);
        bool openDuringCall = false;
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            "0 wait @Probe 1000\n+100 tap @Probe.Ok\n",
            [&]
            {
                probe->Open();
                openDuringCall = probe->IsOpen();
            },
            error))
            << error;
        EXPECT_FALSE(openDuringCall) << "Open returns once the tap closed the dialog";
        EXPECT_FALSE(probe->IsOpen());
        EXPECT_GE(game.Clock(), 100u);
        EXPECT_TRUE(game.IsRunning());
        delete probe;
    }
}

// A script that leaves a modal window open does not hang the test: the harness closes it after
// the grace time and reports it; a step that fails names its line.
TEST(GameHarnessTest, AWindowLeftOpenOrAFailedStepIsReported)
{
    GameHarness game(Screens(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Form* probe = game.App().CreateForm(*Library::Current()->FindNodeOrNull("Probe"));
    ASSERT_NE(probe, nullptr);
    std::string error;
    EXPECT_FALSE(game.PlayDuring(
        "0 wait @Probe 1000\n", [&] { probe->Open(); }, error));
    EXPECT_EQ(error, "a modal window stayed open after the script; the harness closed it");
    EXPECT_FALSE(probe->IsOpen());
    EXPECT_GE(game.Clock(), GameHarness::Grace);

    EXPECT_FALSE(game.Play("0 tap @Probe.Ok\n", error));
    EXPECT_EQ(error, "line 1: Probe.Ok is hidden");
    delete probe;
}

// A modal window that opens between Plays (the turn dialog of a game restored for the next input,
// say) closes after the idle grace, before a Play and after one; one that a script leaves open still
// stays for the whole grace.
TEST(GameHarnessTest, AWindowOpenedBetweenPlaysClosesAfterTheIdleGrace)
{
    GameHarness::Setup setup = Screens(240, 320);
    setup.grace = 2000;
    setup.idleGrace = 10;
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Form* probe = game.App().CreateForm(*Library::Current()->FindNodeOrNull("Probe"));
    ASSERT_NE(probe, nullptr);
    const auto openBetweenPlays = [&]
    {
        const DWORD before = game.Clock();
        probe->Open();
        EXPECT_FALSE(probe->IsOpen());
        EXPECT_LT(game.Clock() - before, 100u);
    };
    openBetweenPlays();

    const DWORD before = game.Clock();
    std::string error;
    EXPECT_FALSE(game.PlayDuring(
        "0 wait @Probe 1000\n", [&] { probe->Open(); }, error));
    EXPECT_EQ(error, "a modal window stayed open after the script; the harness closed it");
    EXPECT_GE(game.Clock() - before, 2000u);

    openBetweenPlays();
    delete probe;
}

// A script played until a condition ends when the condition comes, its steps still to come
// dropped and no failure reported; with a condition that never comes it plays out as Play plays it.
TEST(GameHarnessTest, AConditionThatComesEndsTheScript)
{
    GameHarness game(Screens(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    std::string error;
    const DWORD start = game.Clock();
    EXPECT_TRUE(game.PlayUntil(
        "+20000 wait @Probe 1000\n", [&] { return game.Clock() >= start + 500; }, error))
        << error;
    EXPECT_GE(game.Clock(), start + 500);
    EXPECT_LT(game.Clock(), start + 1000) << "the step 20 s on was not waited for";

    EXPECT_FALSE(game.PlayUntil(
        "+100 wait @Probe 100\n", [] { return false; }, error));
    EXPECT_EQ(error, "line 1: the form Probe was not active within 100 ms");
    EXPECT_TRUE(game.IsRunning());
}

// An attack accepted in its dialog runs its battle on the battle screen inside the dialog's loop,
// the dialog closed: whether the script leaves the battle waiting for its start or fighting, the
// Play ends. Without a bound a waiting battle quits the game after the grace; with one the person's
// side gives up, the defeat's window closes and the person is back on the map screen, the land
// untaken; a bound shorter than the grace quits the game at the bound.
TEST(GameHarnessTest, ABattleLeftByTheScriptEnds)
{
    struct Case
    {
        DWORD grace;
        DWORD bound;
        bool start;
        const char* error;
        bool running;
    };
    const Case cases[] = {
        {2000, 0, false, "a battle waited for its start after the script; the harness quit the game", false},
        {2000, 30000, false, "a battle went on after the script; the harness ended it", true},
        {2000, 30000, true, "a battle went on after the script; the harness ended it", true},
        {30000, 2000, false, "the game went on after the script; the harness quit it", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.bound) + (c.start ? " started" : " waiting"));
        GameHarness::Setup setup;
        setup.options.newGame = true;
        setup.files = {{"Data/HarnessBattle.dat", NewGamePreferences{}.Record("HarnessBattle")}};
        setup.grace = c.grace;
        setup.bound = c.bound;
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Player* person = Session::Current()->GetCurrentPlayer();
        ASSERT_TRUE(person && person->IsHuman() && person->GetLocation());
        Land* target = nullptr;
        for (Land* land : Map::Current()->GetLands())
            if (!target && !land->GetOwner() && !land->GetFortress() &&
                person->GetLocation()->IsNeighbor(land))
                target = land;
        ASSERT_NE(target, nullptr);
        // A garrison that holds out beyond the grace.
        target->GetGuard().ClearToWorld();
        ASSERT_NE(target->GetGuard().FindByName("Militia"), nullptr);
        target->GetGuard().FindByName("Militia")->SetCount(200);
        Session::SetSelectedLand(target);
        Action* attack = MapScreen::Current()->FindAction("Attack");
        ASSERT_NE(attack, nullptr);

        std::string script = "0 wait @AttackDialog 2000\n+100 key 13\n+0 wait @BattleScreen 2000\n";
        if (c.start)
            script += "+100 tap @BattleScreen.ButtonsFrame.StartButton\n+1000 key 16\n";
        const DWORD before = game.Clock();
        std::string error;
        EXPECT_FALSE(game.PlayDuring(
            script, [&] { attack->ExecuteNoArg(); }, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(game.IsRunning(), c.running);
        EXPECT_LT(game.Clock() - before, 40000u);
        if (!c.running)
            continue;
        EXPECT_EQ(Battle::Current(), nullptr);
        ASSERT_NE(MapScreen::Current(), nullptr);
        EXPECT_TRUE(MapScreen::Current()->IsOpen());
        EXPECT_NE(Player::OwnerOf(target), person);
    }
}

// Fixture documents alone make a program folder too; without a world the start-up stops and the
// harness says why.
TEST(GameHarnessTest, WithoutAWorldTheHarnessSaysWhy)
{
    GameHarness::Setup setup = Screens(240, 320);
    setup.buildData = false;
    testing::internal::CaptureStderr();
    GameHarness game(setup);
    (void)testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Failure(), "the application quit: there is no world in the archives (no \"World.dat\" "
                              "below \"Worlds\")");
    std::string error;
    EXPECT_FALSE(game.Play("0 tap 10 10\n", error));
    EXPECT_EQ(error, game.Failure());
}

// The program's own splash screen is a SplashScreen: current and on the screen from its step to
// SplashGone, with a status line that takes a text; the world's request to repaint before a pause
// draws what is pending.
TEST(GameHarnessTest, TheProgramsSplashScreenShowsThroughTheStartUp)
{
    struct SplashWatch : RecordingStartupLog
    {
        void Step(const char* name) override
        {
            RecordingStartupLog::Step(name);
            if (std::string(name) != "CollectWorlds")
                return;
            SplashScreen* splash = SplashScreen::Current();
            shown = splash && splash->IsOpen();
            if (splash && splash->StatusLabel())
            {
                splash->SetStatus("Reading the worlds");
                status = splash->StatusLabel()->GetCaption();
            }
        }
        bool shown = false;
        std::string status;
    } log;
    GameHarness::Setup setup = Screens(240, 320);
    setup.log = &log;
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    EXPECT_TRUE(log.shown) << "the splash screen is open while the worlds are read";
    EXPECT_EQ(log.status, "Reading the worlds");
    EXPECT_EQ(SplashScreen::Current(), nullptr);
    EXPECT_EQ(game.App().FormCount(), 1u) << "only the statistics dialog stays";

    game.App().InvalidateScreen();
    ASSERT_FALSE(game.App().DirtyRegion().IsEmpty());
    ASSERT_NE(GameScreens::Current(), nullptr);
    GameScreens::Current()->Update();
    EXPECT_TRUE(game.App().DirtyRegion().IsEmpty());
}
