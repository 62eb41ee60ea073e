// The game's save files as the built program keeps them: a copy of marchfeud and the game's
// archives in a folder of the test's own (the program's folder, where the saves go), run headless
// with a script, a log and, for the sweeps, a kill before a chosen file call.

#include "platform/host/InstanceLock.h"
#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/ScopedEnvironment.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tests/media/support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// A registry line of a number, as the headless registry file keeps it: little-endian hexadecimal.
std::string NumberValue(const char* name, unsigned value)
{
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 4; ++i, value >>= 8)
    {
        hex += digits[(value >> 4) & 15];
        hex += digits[value & 15];
    }
    return std::string("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud\t") + name + "\t4\t" + hex + "\n";
}

// The script lines that wait for a turn start's dialog and close it (the first line at 0 or, as
// for every other line, after the line before).
std::string TurnStart(bool first = false)
{
    return std::string(first ? "0" : "+0") +
           " wait @TurnDialog 10000\n+100 key 13\n+300 wait @MapScreen 2000\n";
}

// The script lines that choose the game menu's item and answer its question yes. The items are
// tapped where the menu shows them on the upright small screen: "Undo turn" and "Switch game",
// the first two of its second group.
std::string Choose(const char* item)
{
    const std::string at = std::string(item) == "Undo" ? "60 77" : "60 98";
    return "+0 tap @MapScreen.TitleBar.MenuButton\n+300 tap " + at +
           "\n+300 wait @MessageBox 2000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n";
}

class ProgramSessionTest : public ::testing::Test, public ScopedEnvironment
{
protected:
    ProgramSessionTest()
    {
        Set("XDG_CONFIG_HOME", scratch / "config");
        Set("XDG_RUNTIME_DIR", scratch.Path().string());
        Set("SDL_VIDEODRIVER", "dummy");
        Set("SDL_AUDIODRIVER", "dummy");
        std::string error;
        EXPECT_TRUE(BuiltProgram::Stage(game, "marchfeud", error)) << error;
        // Enter closes the person's turn dialog, which every turn start shows by default once the
        // turn start's pause is over.
        scratch.Write("close.txt", "1000 key 13\n+100 close\n");
    }

    // A headless run of the script (by default one that closes the turn dialog and then the
    // program), its log in the scratch folder; extra options follow. Not headless: in a window, on
    // SDL's dummy drivers.
    ToolOutcome Run(std::vector<std::string> extra = {}, const char* script = "close.txt",
                    bool headless = true)
    {
        std::vector<std::string> arguments = {"--script", scratch / script, "--log", Log()};
        if (headless)
            arguments.push_back("--headless");
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunTool((game / "marchfeud").string().c_str(), scratch, arguments);
    }
    std::string Log() const { return scratch / "run.log"; }
    bool Logged(const std::string& line) const
    {
        return ("\n" + TempFolder::Read(Log())).find(": " + line + "\n") != std::string::npos;
    }
    // A line of the log begins so (after its time).
    bool LoggedStart(const std::string& start) const
    {
        return ("\n" + TempFolder::Read(Log())).find(": " + start) != std::string::npos;
    }

    // The session files of the program's folder, by name.
    using Files = std::map<std::string, std::string>;
    Files SessionFiles() const
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(game))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Thornmarch.", 0) == 0 && entry.path().extension() != ".wad")
                files[name] = TempFolder::Read(entry.path().string());
        }
        return files;
    }
    // Puts the folder's session files and the registry back as they were.
    void Reset(const Files& files) const
    {
        for (const auto& [name, contents] : SessionFiles())
            std::filesystem::remove(game / name);
        for (const auto& [name, contents] : files)
            scratch.Write("game/" + name, contents);
        std::filesystem::remove_all(scratch.Path() / "config");
    }
    // Every file of the program's folder and of the preferences' folder by name, and those the
    // game writes (all but the program and its archives) with a hash of their bytes.
    std::string FolderState() const
    {
        std::set<std::string> lines;
        for (const std::filesystem::path& folder : {game, scratch.Path() / "config"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            {
                const std::filesystem::path& path = entry.path();
                const bool written =
                    entry.is_regular_file() && path.filename() != "marchfeud" && path.extension() != ".wad";
                lines.insert(path.string() + " " +
                             (written
                                  ? std::to_string(std::hash<std::string>()(TempFolder::Read(path.string())))
                                  : ""));
            }
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }
    std::string Sav() const
    {
        Files files = SessionFiles();
        return files.count("Thornmarch.sav") ? files["Thornmarch.sav"] : "<none>";
    }

    TempFolder scratch;
    std::filesystem::path game = scratch.Path() / "game";
};
// The first number in [low, high) at which holds is true, when it stays true from there on; high when
// it holds nowhere. Each step halves the range, so a sweep finds its bounds in a few program runs.
template <typename Holds> unsigned long FirstWhere(unsigned long low, unsigned long high, Holds holds)
{
    while (low < high)
    {
        const unsigned long middle = (low + high) / 2;
        if (holds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}
} // namespace

// A new game writes the save, every file call of it in the log; the next plain start restores it;
// a flipped byte in the save ends the run with the reason and leaves the file as it is.
TEST_F(ProgramSessionTest, ANewGameIsSavedRestoredAndABadSaveKept)
{
    ToolOutcome created = Run({"--new-game"});
    EXPECT_EQ(created.exitCode, 0) << created.error;
    EXPECT_EQ(created.error, "");
    EXPECT_TRUE(Logged("session: a new game starts"));
    for (const char* call : {"write Thornmarch.rdy: done", "rename Thornmarch.rdy Thornmarch.sav: done",
                             "rename Thornmarch.sav Thornmarch.und: done"})
        EXPECT_TRUE(Logged(std::string("session file: ") + call)) << call << "\n" << TempFolder::Read(Log());
    ASSERT_NE(Sav(), "<none>");
    EXPECT_EQ(Sav().substr(0, 4), "5290");
    EXPECT_EQ(SessionFiles().size(), 2u) << "the save and its undo";

    ToolOutcome restored = Run();
    EXPECT_EQ(restored.exitCode, 0) << restored.error;
    EXPECT_EQ(restored.error, "");
    EXPECT_TRUE(Logged("session file: read Thornmarch.sav: done"));
    EXPECT_TRUE(Logged("session: restored Thornmarch.sav")) << TempFolder::Read(Log());

    // A byte flipped in the signature, in the first class name of the image (after the signature,
    // the object count and the name's length), or amid the image: the save is refused with the
    // reason and kept byte for byte, and the start screen opens and tells the player.
    const std::string good = Sav();
    const struct
    {
        size_t at;
        const char* why;
    } flips[] = {{0, "Thornmarch.sav is not a save (its signature is wrong or it does not read)"},
                 {8, "Thornmarch.sav is damaged: object 1 of "},
                 {good.size() / 2, "Thornmarch.sav is damaged: "}};
    scratch.Write("told.txt",
                  "0 wait @MessageBox 10000\n+300 tap @MessageBox.ButtonsFrame.CloseButton\n+300 close\n");
    for (const auto& flip : flips)
    {
        SCOPED_TRACE("byte " + std::to_string(flip.at));
        std::string flipped = good;
        flipped[flip.at] = char(flipped[flip.at] ^ 0x04);
        Reset({{"Thornmarch.sav", flipped}});
        ToolOutcome refused = Run({}, "told.txt");
        EXPECT_EQ(refused.exitCode, 0) << refused.error;
        EXPECT_EQ(refused.error, "");
        EXPECT_TRUE(LoggedStart(std::string("session: ") + flip.why)) << TempFolder::Read(Log());
        EXPECT_TRUE(Logged("session: the start screen opens")) << TempFolder::Read(Log());
        EXPECT_TRUE(Logged("wait @MessageBox: active")) << TempFolder::Read(Log());
        EXPECT_EQ(Logged("session file: signature of Thornmarch.sav: failed"), flip.at == 0);
        EXPECT_EQ(SessionFiles(), (Files{{"Thornmarch.sav", flipped}})) << "the save is kept byte for byte";
    }
}

// Two runs of the program: the first plays a new game's first turn and quits, then one byte of the
// computer's identifier is flipped in the save (the computer would have vanished, and with it the
// game in a victory that deleted both saves). The second run refuses the save and says so over the
// start screen, at the sizes the start screen is drawn for; the save and its undo stay as they
// were, and a new game then sets both aside.
TEST_F(ProgramSessionTest, TheRefusalOfADamagedSaveLooksAsCommitted)
{
    ASSERT_EQ(Run({"--new-game"}).exitCode, 0);
    Files files = SessionFiles();
    ASSERT_EQ(files.size(), 2u) << "the save and its undo";
    std::string& save = files["Thornmarch.sav"];
    const std::size_t cpu = save.find(std::string("CPUPlayer\0", 10));
    ASSERT_NE(cpu, std::string::npos);
    save[cpu + 13] = char(save[cpu + 13] ^ 0x80);
    for (const char* screen : {"240x320", "320x240"})
    {
        SCOPED_TRACE(screen);
        Reset(files);
        // The start screen stands upright on the landscape frame buffer too: one picture for both.
        scratch.Write("told.txt", "0 wait @MessageBox 10000\n+300 shot " +
                                      GoldenPicture::ShotPath("damaged-save", screen) +
                                      "\n+0 tap @MessageBox.ButtonsFrame.CloseButton\n+300 close\n");
        std::vector<std::string> options = {"--screen", "240x320"};
        if (std::string(screen) == "320x240")
            options.insert(options.end(), {"--memory-layout", "landscape"});
        ToolOutcome refused = Run(options, "told.txt");
        EXPECT_EQ(refused.exitCode, 0) << refused.error;
        EXPECT_TRUE(LoggedStart("session: Thornmarch.sav is damaged: object ")) << TempFolder::Read(Log());
        EXPECT_TRUE(Logged("wait @MessageBox: active")) << TempFolder::Read(Log());
        EXPECT_EQ(GoldenPicture::Compare("damaged-save", screen), "");
        EXPECT_EQ(SessionFiles(), files) << "the save and its undo are kept byte for byte";
    }

    // A new game keeps both aside: the damaged save and the game before it.
    ToolOutcome fresh = Run({"--new-game"});
    EXPECT_EQ(fresh.exitCode, 0) << fresh.error;
    Files after = SessionFiles();
    EXPECT_EQ(after["Thornmarch.old"], files["Thornmarch.sav"]);
    EXPECT_EQ(after["Thornmarch.old.und"], files["Thornmarch.und"]);
}

// "Undo turn" by the program over a save before whose signature is damaged: the log names that
// file by its own name, the game that ran resumes with its turn start, the notice follows it (and
// fits the screen), and the damaged file is kept as Thornmarch.bad, where the quit's save leaves it.
TEST_F(ProgramSessionTest, AnUndoOverADamagedSaveBeforeIsToldAndKeepsIt)
{
    ASSERT_EQ(Run({"--new-game"}).exitCode, 0);
    Files files = SessionFiles();
    ASSERT_EQ(files.size(), 2u) << "the save and its undo";
    std::string damaged = files["Thornmarch.und"];
    damaged[0] = char(damaged[0] ^ 0x04);
    files["Thornmarch.und"] = damaged;
    Reset(files);
    // The turn start's dialog, then the notice at once.
    scratch.Write("undo.txt",
                  TurnStart(true) + Choose("Undo") + "+0 wait @TurnDialog 10000\n+100 key 13\n" +
                      "+0 wait @MessageBox 5000\n+100 shot " + (scratch / "told.png") +
                      "\n+0 tap @MessageBox.Body.Message\n+300 wait @MapScreen 2000\n+100 close\n");
    ToolOutcome run = Run({"--fit-check"}, "undo.txt");
    EXPECT_EQ(run.exitCode, 0) << run.error;
    const std::string log = TempFolder::Read(Log());
    EXPECT_TRUE(Logged("session: Thornmarch.und is not a save (its signature is wrong or it does not read)"))
        << log;
    EXPECT_TRUE(Logged("session file: rename Thornmarch.und Thornmarch.bad: done")) << log;
    EXPECT_TRUE(Logged("session: restored Thornmarch.sav")) << log;
    EXPECT_EQ(log.find(": fit "), std::string::npos) << "the notice fits: " << log;
    Files after = SessionFiles();
    EXPECT_EQ(after["Thornmarch.bad"], damaged);
    EXPECT_EQ(after["Thornmarch.und"], files["Thornmarch.sav"])
        << "the quit's save follows the game that ran";
    EXPECT_EQ(after.size(), 3u);
}

// A start that restores the game and quits (which saves), killed before each of its file calls
// from the restore on: the folder then holds the save from before or the one the quit made, and a
// plain start restores it (the second start, when the kill fell inside the restore, whose guard
// makes the next start skip it once).
TEST_F(ProgramSessionTest, AKillAtAnyFileCallOfARestoreAndAQuitLeavesAGameToRestore)
{
    ASSERT_EQ(Run({"--new-game"}).exitCode, 0);
    const Files before = SessionFiles();
    ASSERT_EQ(before.size(), 2u);

    // The run unkilled: what it saves, and how many file calls it makes.
    Reset(before);
    ASSERT_EQ(Run().exitCode, 0);
    const std::string quitSave = Sav();
    auto killedAt = [&](unsigned long call)
    {
        Reset(before);
        return Run({"--kill-at-file-call", std::to_string(call)}).exitCode != 0;
    };
    // The first call after the last (a kill there never happens), and the first call at which the
    // restore is done.
    const unsigned long end = FirstWhere(1, 1u << 14, [&](unsigned long call) { return !killedAt(call); });
    // The restore and the quit take far fewer calls than reading the archives before them.
    const unsigned long restored = FirstWhere(end > 512 ? end - 512 : 1, end,
                                              [&](unsigned long call)
                                              {
                                                  killedAt(call);
                                                  return Logged("session: restored Thornmarch.sav");
                                              });
    // The restore reads the save after the guard's writes; back from there the calls of the load.
    const unsigned long first = restored > 12 ? restored - 12 : 1;
    ASSERT_LT(first, end);
    ASSERT_GT(end - restored, 5u) << "the quit's save makes several file calls";

    for (unsigned long call = first; call < end; ++call)
    {
        SCOPED_TRACE("killed before file call " + std::to_string(call) + " of " + std::to_string(end - 1));
        ASSERT_TRUE(killedAt(call));
        const Files left = SessionFiles();
        // A committed save not yet in place ("Thornmarch.rdy") is the one the next start takes.
        const std::string kept = left.count("Thornmarch.rdy") ? left.at("Thornmarch.rdy") : Sav();
        EXPECT_TRUE(kept == before.at("Thornmarch.sav") || kept == quitSave) << "a save lost";
        ToolOutcome next = Run();
        EXPECT_EQ(next.exitCode, 0);
        if (Logged("session: the last restore did not finish; this start skips it"))
            next = Run();
        EXPECT_TRUE(Logged("session: restored Thornmarch.sav")) << next.error << TempFolder::Read(Log());
    }
}

// Two games in the folder: game A parked, game B saved with its undo. A start that restores B,
// undoes its turn from the game menu, switches to A (which saves B and parks it) and quits (which
// saves A) is killed before each file call from the undo on, and at seeded random calls of the
// whole run. The next start (or the one after, when the kill fell inside a restore) restores one
// of the two games and the other stays parked, each as one of its saves and never older than its
// last committed one, and no other file is left. Under the sanitizers, whose runs are slow, a
// seeded sample of the undo's, the switch's and the save's calls is killed instead of each.
TEST_F(ProgramSessionTest, AKillAtAnyFileCallOfAnUndoASwitchOrASaveLosesNoGame)
{
    // A: a new game of two, parked by a switch; B: a new game of three.
    ASSERT_EQ(Run({"--new-game"}).exitCode, 0);
    scratch.Write("switch.txt",
                  TurnStart(true) + Choose("Switch") + "+300 wait @MainScreen 5000\n+100 close\n");
    ASSERT_EQ(Run({}, "switch.txt").exitCode, 0) << TempFolder::Read(Log());
    scratch.Write("config/marchfeud/registry", NumberValue("PlayersNumber", 3));
    ASSERT_EQ(Run({"--new-game"}).exitCode, 0);
    const Files before = SessionFiles();
    ASSERT_EQ(before.size(), 3u) << "B's save and undo, A parked";
    ASSERT_EQ(before.count("Thornmarch.swi"), 1u);

    // The run unkilled: B undone, saved and parked as A comes back, and A saved as the run quits.
    scratch.Write("play.txt", TurnStart(true) + Choose("Undo") + TurnStart() + Choose("Switch") +
                                  TurnStart() + "+100 close\n");
    Reset(before);
    ASSERT_EQ(Run({}, "play.txt").exitCode, 0);
    const Files after = SessionFiles();
    ASSERT_EQ(after.size(), 3u) << TempFolder::Read(Log());
    const std::string switchSave = after.at("Thornmarch.swi");
    const std::string quitSave = after.at("Thornmarch.sav");
    const std::set<std::string> gameA = {before.at("Thornmarch.swi"), quitSave};
    const std::set<std::string> gameB = {before.at("Thornmarch.sav"), before.at("Thornmarch.und"),
                                         switchSave};
    for (const std::string& save : gameA)
        ASSERT_EQ(gameB.count(save), 0u) << "the two games' saves differ";

    const std::string committed = "session file: write Thornmarch.rdy: done";
    auto killedAt = [&](unsigned long call)
    {
        Reset(before);
        return Run({"--kill-at-file-call", std::to_string(call)}, "play.txt").exitCode != 0;
    };
    // The first call after the last (a kill there never happens), and the first call after the
    // undo's first move.
    const unsigned long end = FirstWhere(1, 1u << 13, [&](unsigned long call) { return !killedAt(call); });
    ASSERT_LT(end, 1u << 13) << "the run ends within the calls searched";
    const unsigned long moved =
        FirstWhere(1, end,
                   [&](unsigned long call)
                   {
                       killedAt(call);
                       return Logged("session file: rename Thornmarch.sav Thornmarch.cur: done");
                   });
    // Before that move the undo settles the save and looks for the files.
    const unsigned long first = moved > 8 ? moved - 9 : 1;
    ASSERT_GT(end - first, 40u) << "the undo, the switch and the save make many file calls";

    std::mt19937 random(38);
    std::vector<unsigned long> calls;
    for (unsigned long call = first; call < end; ++call)
        calls.push_back(call);
    if (Sanitized)
    {
        std::shuffle(calls.begin(), calls.end(), random);
        calls.resize(16);
    }
    for (int i = 0; i < 4; ++i)
        calls.push_back(std::uniform_int_distribution<unsigned long>(1, end - 1)(random));
    for (unsigned long call : calls)
    {
        SCOPED_TRACE("killed before file call " + std::to_string(call) + " of " + std::to_string(end - 1));
        ASSERT_TRUE(killedAt(call));
        // The saves the killed run committed: the switch's of B, then the quit's of A.
        const std::string killed = TempFolder::Read(Log());
        size_t saves = 0;
        for (size_t at = killed.find(committed); at != std::string::npos; at = killed.find(committed, at + 1))
            ++saves;
        ToolOutcome next = Run();
        EXPECT_EQ(next.exitCode, 0);
        if (Logged("session: the last restore did not finish; this start skips it"))
            next = Run();
        EXPECT_TRUE(Logged("session: restored Thornmarch.sav")) << next.error << TempFolder::Read(Log());
        // The start saved the game it restored as it quit: the undo holds what it restored.
        Files left = SessionFiles();
        std::set<std::string> names;
        for (const auto& [name, contents] : left)
            names.insert(name);
        EXPECT_EQ(names, (std::set<std::string>{"Thornmarch.sav", "Thornmarch.swi", "Thornmarch.und"}))
            << "no game lost, no file left over";
        const std::string restored = left["Thornmarch.und"];
        const std::string parked = left["Thornmarch.swi"];
        const bool restoredA = gameA.count(restored) && gameB.count(parked);
        EXPECT_TRUE(restoredA || (gameB.count(restored) && gameA.count(parked)))
            << "one game restored, the other parked";
        if (saves >= 1)
        {
            EXPECT_EQ(restoredA ? parked : restored, switchSave) << "B as the switch saved it";
        }
        if (saves >= 2)
        {
            EXPECT_EQ(restoredA ? restored : parked, quitSave) << "A as the quit saved it";
        }
    }
}

// One run per program folder. While a run holds the folder, a start over it (headless or in a
// window, with the same runtime folder or one of its own; a new game among them, which would replace
// the save) says so in one line, ends with 3 and touches nothing: no save, preference, log or other
// file comes, goes or changes.
TEST_F(ProgramSessionTest, AStartOverAFolderAnotherRunHoldsTouchesNothing)
{
    ASSERT_EQ(Run({"--new-game"}).exitCode, 0);
    ASSERT_NE(Sav(), "<none>");
    std::filesystem::remove(Log());
    InstanceLock holder(game.string(), "marchfeud");
    ASSERT_EQ(holder.Acquire(), InstanceLock::State::Acquired);
    const std::string before = FolderState();
    const std::string line = "marchfeud: the game in " + std::filesystem::canonical(game).string() +
                             " is already running in another run; this one ends\n";
    std::filesystem::create_directories(scratch.Path() / "elsewhere");
    for (const bool headless : {true, false})
        for (const char* runtime : {"", "elsewhere"})
            for (const bool newGame : {true, false})
            {
                const std::string what = std::string(headless ? "headless " : "windowed ") + runtime +
                                         (newGame ? " --new-game" : "");
                Set("XDG_RUNTIME_DIR", scratch / runtime);
                const ToolOutcome outcome =
                    Run(newGame ? std::vector<std::string>{"--new-game"} : std::vector<std::string>{},
                        "close.txt", headless);
                EXPECT_EQ(outcome.exitCode, 3) << what;
                EXPECT_EQ(outcome.out, "") << what;
                EXPECT_EQ(outcome.error, line) << what;
                EXPECT_EQ(FolderState(), before) << what;
                EXPECT_FALSE(std::filesystem::exists(Log())) << what;
            }
}

// Two users share a program folder (sticky, as /tmp is) in which an earlier run of the first user
// left its lock file (as a crash leaves it: private, or readable by all). While the first user's
// run plays, the second user's starts (headless or in a window, a new game among them) are refused
// with 3 and touch nothing; the first run's game is saved as it ends and restored by the next start.
TEST_F(ProgramSessionTest, TwoUsersOverASharedFolderNeverBothPlay)
{
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(game, std::filesystem::perms(01777));
    for (const char* other : {"config-other", "runtime-other"})
    {
        std::filesystem::create_directories(scratch.Path() / other);
        std::filesystem::permissions(scratch.Path() / other, std::filesystem::perms(0777));
    }
    // Where the tests cannot act as another user, a lock file this user may not open stands in for
    // another user's private one.
    for (const mode_t leftMode : {mode_t(OtherUserAvailable() ? 0600 : 0), mode_t(0644)})
    {
        SCOPED_TRACE(leftMode);
        scratch.Write("game/marchfeud.lock", "");
        chmod((game / "marchfeud.lock").c_str(), leftMode);
        const std::string first = scratch / "first.txt";
        const std::string firstLog = scratch / "first.log";
        std::filesystem::remove(firstLog);
        pid_t child = 0;
        ASSERT_TRUE(StartTool((game / "marchfeud").string().c_str(),
                              {"--headless", "--new-game", "--log", firstLog}, first, child));
        ASSERT_TRUE(WaitForText(firstLog, "form shown MapScreen", 120)) << TempFolder::Read(first);
        const std::string before = FolderState();
        {
            ScopedEnvironment otherUser;
            otherUser.Set("XDG_CONFIG_HOME", scratch / "config-other");
            otherUser.Set("XDG_RUNTIME_DIR", scratch / "runtime-other");
            for (const bool headless : {true, false})
            {
                std::vector<std::string> arguments = {"--new-game", "--script", scratch / "close.txt"};
                if (headless)
                    arguments.push_back("--headless");
                const ToolOutcome second =
                    RunToolAsOtherUser((game / "marchfeud").string().c_str(), scratch, arguments);
                EXPECT_EQ(second.exitCode, 3) << headless << second.error;
                EXPECT_TRUE(IsOneLine(second.error)) << second.error;
                EXPECT_EQ(FolderState(), before) << headless;
            }
        }
        EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() / "config-other"))
            << "no preference was read or written";
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM)
            << status << TempFolder::Read(first);
        const std::string saved = Sav();
        ASSERT_NE(saved, "<none>");
        std::filesystem::remove(Log());
        const ToolOutcome next = Run();
        EXPECT_EQ(next.exitCode, 0) << next.error;
        EXPECT_TRUE(Logged("session: restored Thornmarch.sav")) << TempFolder::Read(Log());
    }
}

// A run plays on while starts over its folder are refused (as a second run that restored the game
// and played on would, in the end, have replaced one save by the other); its game is saved as it
// is asked to end, and the next start restores it.
TEST_F(ProgramSessionTest, ARunPlaysOnWhileAStartOverItsFolderIsRefused)
{
    const std::string first = scratch / "first.txt";
    const std::string firstLog = scratch / "first.log";
    pid_t child = 0;
    // Headless without a script or --quit-after: the run plays until it is asked to end.
    ASSERT_TRUE(StartTool((game / "marchfeud").string().c_str(),
                          {"--headless", "--new-game", "--log", firstLog}, first, child));
    EXPECT_TRUE(WaitForText(firstLog, "form shown MapScreen", 120)) << TempFolder::Read(first);
    std::filesystem::create_directories(scratch.Path() / "elsewhere");
    Set("XDG_RUNTIME_DIR", scratch / "elsewhere");
    for (const bool headless : {true, false})
    {
        const ToolOutcome second = Run({"--new-game"}, "close.txt", headless);
        EXPECT_EQ(second.exitCode, 3) << headless;
        EXPECT_TRUE(IsOneLine(second.error)) << second.error;
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM)
        << status << TempFolder::Read(first);
    EXPECT_FALSE(std::filesystem::exists(Log())) << "nothing of the refused starts began";
    EXPECT_FALSE(std::filesystem::exists(game / "marchfeud.lock"));
    const ToolOutcome next = Run();
    EXPECT_EQ(next.exitCode, 0) << next.error;
    EXPECT_TRUE(Logged("session: restored Thornmarch.sav")) << TempFolder::Read(Log());
}
