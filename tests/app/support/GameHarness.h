#pragma once

// The whole game application for tests of its screens and dialogs, as the program runs it on the
// device's platform classes over the headless host: a program folder staged with archives (the
// build's own, fixture documents packed by the test, or both), the headless backend with its
// virtual clock, the system object with its window and 10 ms timer, the game's hooks, and the
// GameApplication taking its whole start-up. Input arrives as it does in the program: an input
// script (platform/host/HostScript.h) posts stylus and key messages to the window, the system
// object turns them into events and the Application's own loop handles them; targets ("@PATH") and
// pictures ("shot") come from the program's GameScriptResolver.
//
//     GameHarness game({.files = {{"Data/Forms/Test.dat", "TestDialog : TestDialog { ... }"}}});
//     ASSERT_TRUE(game.IsRunning()) << game.Failure();
//     std::string error;
//     EXPECT_TRUE(game.PlayDuring("0 tap @MessageBox.YesButton\n",
//                                 [&] { answer = MessageBox::Run("Title", "Text", nullptr, 1); },
//                                 error)) << error;
//
// A call that runs a modal window (PlayDuring) gets the script's input inside that window's own
// loop. When the script is played out and the window is still open some time later (Grace), the
// harness closes every modal form so that the test ends, and says so. A bound (Setup::bound) also
// ends the battles and the game that go on by themselves after the script.
//
// The members are made in the order below and go in reverse, as the program's entry point does:
// the hooks before the application, which goes first; the system object after the backend.

#include "app/GameApplication.h"
#include "app/host/GameScriptResolver.h"
#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/HostScript.h"
#include "platform/host/RegistryFile.h"
#include "tests/app/support/StagedProgram.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Application;
class CeSystem;
class GameScreen;
class GameHooks;
class StartupLog;

class GameHarness
{
public:
    struct Setup
    {
        // The screen as the device's display has it (480 wide: the wide archive's records apply).
        i16 width = 240;
        i16 height = 320;
        // The display switched to half size as marchfeud-ce3's entry point switches it (on a
        // 480-wide screen the game draws at 240 x 320, each pixel doubled).
        bool halfSize = false;
        // The build's archives (Marchfeud.wad, the worlds' and Wide.wad).
        bool buildData = true;
        // Fixture documents and files by archive path ("Data/Forms/Test.dat"), packed into one more
        // archive, "Fixture.wad", which the union tree merges over the build's.
        std::vector<std::pair<std::string, std::string>> files;
        // The application's options: a new game rather than the saved one, and whether the
        // start-up goes on to the game to play.
        GameApplication::Options options = {};
        // Files of the program's folder itself, by name, written before the start (a save, say).
        std::vector<std::pair<std::string, std::string>> folderFiles;
        // Values the registry holds before the program starts (RegistryFile's key paths, such as
        // the preferences' "HKEY_LOCAL_MACHINE\Software\Orvenda\Marchfeud").
        std::vector<RegistryFile::Value> registry;
        // Where the start-up's steps and the data's problems go; null: stderr.
        StartupLog* log = nullptr;
        // How long after the script's last step a modal window may stay open, or a battle wait for
        // its start, before the harness ends it (virtual milliseconds).
        DWORD grace = Grace;
        // How long a modal window that opens between Plays may stay open before the harness closes
        // it (the turn dialog of the start-up's first turn, or of a game restored between Plays);
        // none: `grace`. Nothing answers such a window but the harness.
        std::optional<DWORD> idleGrace;
        // A bound on the game time each Play takes once its script is played out (virtual
        // milliseconds), for input that must end within a bounded time and replay alike (fuzzing);
        // 0: none. With it a battle still fighting `grace` after the script's last step ends as the
        // person's retreat ends it (the invader's side gives up when no person fights), and
        // whatever still holds the game `bound` after the last step ends as a quit would.
        DWORD bound = 0;
    };

    // How long after the script's last step a modal window may stay open before the harness
    // closes it (virtual milliseconds).
    static constexpr DWORD Grace = 60000;
    // The times the fuzz targets that play a game give it after a script (Setup::grace and bound):
    // a battle or a window the script left ends 2 s later, whatever still goes on a minute later.
    // Every virtual second costs a fuzzed input a hundred ticks of the whole game.
    static constexpr DWORD FuzzGrace = 2000;
    static constexpr DWORD FuzzBound = 60000;
    // The idle grace of the fuzz targets that restore a game for every input: the turn dialog the
    // restored game opens closes at the next tick rather than after two seconds of ticks that
    // nothing answers.
    static constexpr DWORD FuzzIdleGrace = 10;
    // The steps that answer yes to the message box that a tap before them asks.
    static constexpr const char* AnswerYes =
        "+300 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n";

    explicit GameHarness(const Setup& setup);
    ~GameHarness();

    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // True when the start-up went through and the application is not quitting; otherwise Failure
    // says why.
    bool IsRunning() const;
    std::string Failure() const;

    GameApplication& Game() const { return *game; }
    Application& App() const;
    HeadlessBackend& Backend() { return backend; }
    const StagedProgram& Folder() const { return folder; }

    // Plays the script into the application's main loop until every step is taken and handled; false
    // with "line N: why" in `error` when the script is refused or a step failed.
    bool Play(const std::string& script, std::string& error);
    // Starts the script, then makes the call (which opens a modal window and returns when it
    // closes), so that the script's input reaches the window's own loop; the rest of the script
    // plays afterwards. False with the reason when the script failed or the harness had to close
    // the window.
    bool PlayDuring(const std::string& script, const std::function<void()>& call, std::string& error);
    // Plays the script as Play does until `reached` holds, which is asked as the game goes on (in
    // the loops of its windows and battles too): from then on the script counts as played out, the
    // steps it has not taken are dropped, and the grace and the bound run as after its last step.
    // A script that waits for the end of something with no window of its own (the computers'
    // turns) so ends with it rather than at the script's last time. False with the reason when a
    // step failed, the harness had to end something, or the application quit first.
    bool PlayUntil(const std::string& script, const std::function<bool()>& reached, std::string& error);
    // Taps the screen's menu button (a script target such as "MapScreen.TitleBar.MenuButton") and,
    // with the game menu open over the screen, the middle of the item (its point to `tapped` when
    // given), then plays the rest of the script; false with the reason when a step failed or the
    // menu has no such item.
    bool ChooseFromGameMenu(const GameScreen& screen, const std::string& button, const char* item,
                            const std::string& rest, std::string& error, Point* tapped = nullptr);
    // The person surrenders from the map screen's game menu, answers its question yes and waits
    // for the start screen; then the rest of the script plays.
    bool Surrender(const GameScreen& map, const std::string& rest, std::string& error);
    // Milliseconds on the virtual clock since the start-up ended.
    DWORD Clock();
    // The pixels the display shows now, row by row: two frames compare whole.
    std::vector<u16> ScreenFrame();

private:
    class Watchdog;

    bool Run(const std::string& text, const std::function<void()>& call, const std::function<bool()>& reached,
             std::string& error);

    StagedProgram folder;
    HeadlessBackend backend;
    std::unique_ptr<CeSystem> system;
    GameScriptResolver resolver;
    HostScript script;
    std::unique_ptr<Watchdog> watchdog;
    std::unique_ptr<GameHooks> hooks;
    std::unique_ptr<GameApplication> game;
    DWORD started = 0;
    std::string failure;
};
