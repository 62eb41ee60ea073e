// The game application's games over the game's own archives in a real program folder: the new
// game, the restore with its guard and refusals, the undo and the switch through their actions and
// the message boxes' answers, and the quit's save. The files of the folder are checked byte for
// byte where a game must be kept.

#include "app/GameApplication.h"
#include "app/GameResources.h"
#include "app/GameSessionHost.h"
#include "app/StartupLog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "platform/host/files/HostFileSystem.h"
#include "tests/app/RecordingRunLog.h"
#include "tests/app/support/FolderSystem.h"
#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/FakeSystem.h"
#include "tests/foundation/support/TempFolder.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationHooks.h"
#include "world/fortress/Fortress.h"
#include "world/players/Player.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Message boxes answered as the test says, each caption and text noted.
class AnsweringScreens : public GameScreens
{
public:
    u8 RunMessageBox(const char* caption, const char* text, Picture*, u8 mode) override
    {
        asked.push_back(std::string(caption ? caption : "") + (mode == 1 ? "?" : "!"));
        texts.push_back(text ? text : "");
        return answer;
    }
    void BeginTurn() override { ++begun; }
    u8 answer = 1;
    std::vector<std::string> asked;
    // The texts shown, in the same order.
    std::vector<std::string> texts;
    // The turn starts shown (the map screen's turn dialog, its report).
    int begun = 0;
};

// The text of the world's message; "<none>" without one.
std::string MessageText(const char* key)
{
    const Node* messages = Library::Current() ? Library::Current()->FindNodeOrNull("Messages") : nullptr;
    const Node* message = messages ? messages->FindChild(key) : nullptr;
    return message && message->GetText(1) ? message->GetText(1) : "<none>";
}

// Problems of the data are not this test's.
class QuietLog : public StartupLog
{
public:
    void Warning(const char*) override {}
};

class GameSessionTest : public ::testing::Test
{
protected:
    GameSessionTest()
    {
        std::string error;
        EXPECT_TRUE(BuiltProgram::Stage(folder.Path(), "", error)) << error;
        WorldResources::Install(&resources);
        SessionHost::Install(&sessionHost);
        GameScreens::Install(&screens);
    }

    ~GameSessionTest() override { application.reset(); }

    GameApplication& Start(bool newGame = false)
    {
        application.reset();
        GameApplication::Options options;
        options.newGame = newGame;
        testing::internal::CaptureStderr();
        application = std::make_unique<GameApplication>(options, &quiet);
        printed = testing::internal::GetCapturedStderr();
        return *application;
    }

    // The program asked to quit: the quit's save, then the application goes.
    void Quit()
    {
        testing::internal::CaptureStderr();
        Application::Current()->ShutDown();
        (void)testing::internal::GetCapturedStderr();
        application.reset();
    }

    // Runs what the queued requests do.
    void RunQueued()
    {
        testing::internal::CaptureStderr();
        (void)Application::Current()->ProcessEvents();
        printed += testing::internal::GetCapturedStderr();
    }

    std::string File(const char* suffix) const
    {
        std::filesystem::path path = folder.Path() / (std::string("Thornmarch") + suffix);
        return std::filesystem::exists(path) ? TempFolder::Read(path.string()) : "<none>";
    }
    // The session files present, by suffix.
    std::string Files() const
    {
        std::string names;
        for (const char* suffix : {".sav", ".und", ".swi", ".old", ".old.und", ".rdy", ".cur", ".tmp"})
            if (File(suffix) != "<none>")
                names += suffix;
        return names;
    }
    void Write(const char* suffix, const std::string& contents) const
    {
        folder.Write(std::string("Thornmarch") + suffix, contents);
    }
    bool LoggedStart(const std::string& start) const
    {
        for (const std::string& written : log.lines)
            if (written.rfind(start, 0) == 0)
                return true;
        return false;
    }
    bool Logged(const std::string& line) const
    {
        for (const std::string& written : log.lines)
            if (written == line)
                return true;
        return false;
    }

    TempFolder folder;
    HeapDataBlockRegistry blocks;
    MemoryInstalledSettings settings;
    FolderSystem system{folder.Path().string()};
    ApplicationHooks applicationHooks;
    GameResources resources;
    GameSessionHost sessionHost;
    AnsweringScreens screens;
    RecordingRunLog log;
    QuietLog quiet;
    std::unique_ptr<GameApplication> application;
    std::string printed;
};
} // namespace

// A new game saves at its first turn and again as the program quits; the next start restores it,
// leaving every file as it was, and says so in the run's log.
TEST_F(GameSessionTest, ANewGameIsSavedAndTheNextStartRestoresIt)
{
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    ASSERT_NE(Session::Current()->GetCurrentPlayer(), nullptr);
    EXPECT_TRUE(Session::Current()->GetCurrentPlayer()->IsHuman());
    EXPECT_FALSE(Application::Current()->IsQuitting()) << printed;
    EXPECT_TRUE(Logged("session: a new game starts"));
    EXPECT_TRUE(Logged("session file: rename Thornmarch.rdy Thornmarch.sav: done"));
    EXPECT_EQ(Files(), ".sav") << "the first save has no undo";
    EXPECT_EQ(settings.GetInteger("PlayedGames", 0), 1);
    EXPECT_EQ(settings.GetInteger("PlayersNumber", 0), 2);
    const std::string first = File(".sav");
    Quit();
    EXPECT_EQ(Files(), ".sav.und");
    EXPECT_EQ(File(".und"), first);
    const std::string saved = File(".sav");
    EXPECT_EQ(saved.substr(0, 4), "5290");

    log.lines.clear();
    Start();
    ASSERT_NE(Session::Current(), nullptr) << printed;
    EXPECT_FALSE(Application::Current()->IsQuitting());
    EXPECT_TRUE(Logged("session: restored Thornmarch.sav"));
    EXPECT_TRUE(Logged("session file: read Thornmarch.sav: done"));
    EXPECT_TRUE(settings.GetBoolean("RestoreSuccess", false));
    EXPECT_EQ(File(".sav"), saved) << "a restore changes no file";
    EXPECT_EQ(File(".und"), first);

    // Asked again for a new game, the save that was not restored steps aside with its undo: the new
    // game starts without an undo, and neither game is lost.
    application.reset();
    Start(true);
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(Files(), ".sav.old.old.und");
    EXPECT_EQ(File(".old"), saved);
    EXPECT_EQ(File(".old.und"), first);
    EXPECT_EQ(settings.GetInteger("PlayedGames", 0), 2);
}

// A save that cannot be restored restores nothing and keeps the file byte for byte; the run's log
// says why and the start screen opens. A restore that never finished makes the next start skip it
// once.
TEST_F(GameSessionTest, ASaveThatCannotBeRestoredIsKept)
{
    struct Case
    {
        const char* what;
        std::string contents;
        const char* why;
    };
    const Case cases[] = {
        {"a flipped signature byte", std::string("5291") + std::string(40, 'x'),
         "Thornmarch.sav is not a save (its signature is wrong or it does not read)"},
        {"an image the game refuses", std::string("5290\x01\x00\x08\x00Unknown\x00\x01\x00\x00\x00", 20),
         "Thornmarch.sav is damaged: object 1 of 1: its class \"Unknown\" is not one of the game's"},
        {"an empty image: no session", std::string("5290\x00\x00", 6),
         "Thornmarch.sav holds a game that cannot be played"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        Write(".sav", test.contents);
        Start();
        EXPECT_EQ(Session::Current(), nullptr);
        EXPECT_STREQ(application->Refusal(), test.why);
        EXPECT_FALSE(Application::Current()->IsQuitting()) << printed;
        EXPECT_TRUE(Logged("session: " + std::string(test.why)));
        EXPECT_TRUE(Logged("session: the start screen opens")) << printed;
        EXPECT_TRUE(settings.GetBoolean("RestoreSuccess", true)) << "the guard is never left set";
        EXPECT_EQ(application->ObjectCount(), 0u);
        application.reset();
        EXPECT_EQ(File(".sav"), test.contents);
        EXPECT_EQ(Files(), ".sav");
    }

    // The guard: a restore that stopped inside the load is skipped once (and told, see below),
    // then tried again.
    Start(true);
    Quit();
    const std::string saved = File(".sav");
    settings.SetBoolean("RestoreSuccess", false);
    Start();
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_STREQ(application->Refusal(), "the last restore did not finish; this start skips it");
    EXPECT_TRUE(settings.GetBoolean("RestoreSuccess", false));
    application.reset();
    EXPECT_EQ(File(".sav"), saved);
    Start();
    EXPECT_NE(Session::Current(), nullptr) << printed;
}

// "Undo" goes back to the save before the last, after the question; the work is done once the
// firing is over, so nothing of the game is deleted while the action runs. With nothing to undo the
// notice says so. An undo whose game does not restore puts the files back and the game resumes,
// and the notice says where the damaged save went.
TEST_F(GameSessionTest, UndoGoesBackOneSaveAndPutsBackWhatDoesNotRestore)
{
    // Kept by a refused undo of an earlier game (the program reads its folder as it starts).
    Write(".bad", "an earlier one");
    Start(true);
    const std::string first = File(".sav");
    ASSERT_TRUE(application->SaveSession());
    const std::string second = File(".sav");
    EXPECT_EQ(File(".und"), first);

    Action* undo = application->FindAction("Undo");
    ASSERT_NE(undo, nullptr);
    Session* running = Session::Current();
    undo->Execute(reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(Session::Current(), running) << "the action only queues the undo";
    EXPECT_TRUE(screens.asked.empty());
    RunQueued();
    EXPECT_EQ(screens.asked, (std::vector<std::string>{"Undo?"}));
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(Files(), ".sav");
    EXPECT_EQ(File(".sav"), first);

    screens.asked.clear();
    undo->ExecuteNoArg();
    RunQueued();
    EXPECT_EQ(screens.asked.size(), 2u);
    EXPECT_EQ(screens.asked.back().back(), '!') << "the notice that nothing can be undone";
    EXPECT_EQ(File(".sav"), first);

    // Declined: nothing happens.
    ASSERT_TRUE(application->SaveSession());
    screens.answer = 0;
    screens.asked.clear();
    undo->ExecuteNoArg();
    RunQueued();
    EXPECT_EQ(screens.asked, (std::vector<std::string>{"Undo?"}));
    EXPECT_EQ(Files(), ".sav.und");

    // The save before is damaged: the game that ran is back in its place and resumes, the player
    // is told, the log names the damaged file by its own name, and it is kept aside, where the
    // next save leaves it (in place of one kept so before).
    screens.answer = 1;
    const std::string damaged = std::string("5290\x01\x00\x07Unknown", 14);
    Write(".und", damaged);
    const std::string current = File(".sav");
    screens.asked.clear();
    screens.texts.clear();
    undo->ExecuteNoArg();
    RunQueued();
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_FALSE(Application::Current()->IsQuitting()) << printed;
    EXPECT_EQ(screens.asked, (std::vector<std::string>{"Undo?", "Undo!"}));
    EXPECT_EQ(screens.texts.back(),
              "The turn before could not be taken up: its save, Thornmarch.und, is damaged "
              "and is kept as Thornmarch.bad. This turn goes on from its last save.");
    EXPECT_TRUE(LoggedStart("session: Thornmarch.und is damaged: "));
    EXPECT_TRUE(Logged("session: restored Thornmarch.sav"));
    EXPECT_EQ(File(".sav"), current);
    EXPECT_EQ(File(".bad"), damaged);
    EXPECT_EQ(Files(), ".sav");
    ASSERT_TRUE(application->SaveSession());
    EXPECT_EQ(File(".bad"), damaged);
    EXPECT_EQ(File(".und"), current);

    // When the damaged save cannot step aside (a folder holds the name), it stays the undo, and the
    // player is told what the next save does with it rather than that it is kept.
    application.reset();
    std::filesystem::remove(folder.Path() / "Thornmarch.bad");
    std::filesystem::create_directories(folder.Path() / "Thornmarch.bad" / "inside");
    Start();
    ASSERT_NE(Session::Current(), nullptr) << printed;
    Write(".und", damaged);
    const std::string last = File(".sav");
    screens.asked.clear();
    screens.texts.clear();
    application->FindAction("Undo")->ExecuteNoArg();
    RunQueued();
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(screens.asked, (std::vector<std::string>{"Undo?", "Undo!"}));
    EXPECT_EQ(screens.texts.back(),
              "The turn before could not be taken up: its save, Thornmarch.und, is damaged, and it "
              "could not be set aside as Thornmarch.bad, so the next save deletes it. This turn goes "
              "on from its last save.");
    EXPECT_TRUE(Logged("session file: rename Thornmarch.und Thornmarch.bad: failed"));
    EXPECT_EQ(File(".sav"), last);
    EXPECT_EQ(File(".und"), damaged);
    ASSERT_TRUE(application->SaveSession());
    EXPECT_EQ(File(".und"), last) << "the next save deletes it, as told";
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Thornmarch.bad" / "inside"));
}

// "Switch" parks the running game and brings the parked one back; a save that fails renames
// nothing; from no game the parked one becomes the game. Its question says what it will do: take
// up the parked game, or, with none parked, open the start screen for a second.
TEST_F(GameSessionTest, SwitchParksTheGameAndBringsTheParkedOneBack)
{
    Start(true);
    ASSERT_TRUE(application->SaveSession());
    Action* switchAction = application->FindAction("Switch");
    ASSERT_NE(switchAction, nullptr);

    // Declined: nothing happens.
    screens.answer = 0;
    switchAction->ExecuteNoArg();
    RunQueued();
    EXPECT_EQ(screens.asked, (std::vector<std::string>{"Switch Game?"}));
    EXPECT_EQ(screens.texts.back(), MessageText("ParkConfirm"));
    EXPECT_EQ(Files(), ".sav.und");
    ASSERT_NE(Session::Current(), nullptr);

    // A save that cannot be written (its side file's name is taken by a folder) parks nothing.
    screens.answer = 1;
    std::filesystem::create_directory(folder.Path() / "Thornmarch.rdy.new");
    const std::string before = File(".sav");
    switchAction->ExecuteNoArg();
    RunQueued();
    EXPECT_NE(Session::Current(), nullptr);
    EXPECT_EQ(Files(), ".sav.und");
    EXPECT_EQ(File(".sav"), before);
    std::filesystem::remove(folder.Path() / "Thornmarch.rdy.new");

    // Parked without a game to come back to: the undo level goes, and the start screen opens.
    Session* running = Session::Current();
    switchAction->ExecuteNoArg();
    EXPECT_EQ(Session::Current(), running);
    RunQueued();
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(Files(), ".swi");
    EXPECT_FALSE(Application::Current()->IsQuitting());
    EXPECT_TRUE(Logged("session: the start screen opens")) << printed;
    const std::string parked = File(".swi");
    application.reset();

    // A second game, then the switch: each takes the other's place.
    Start(true);
    ASSERT_NE(Session::Current(), nullptr);
    switchAction = application->FindAction("Switch");
    switchAction->ExecuteNoArg();
    RunQueued();
    EXPECT_EQ(screens.texts.back(), MessageText("SwitchConfirm"));
    ASSERT_NE(Session::Current(), nullptr) << printed;
    EXPECT_EQ(File(".sav"), parked);
    EXPECT_EQ(Files(), ".sav.swi");
    const std::string second = File(".swi");
    EXPECT_TRUE(application->HasSwitchGame());

    // From no game (the parked game's save is gone), the parked game becomes the game.
    application.reset();
    std::filesystem::remove(folder.Path() / "Thornmarch.sav");
    Start(true);
    delete Session::Current();
    application->DeleteSave();
    screens.asked.clear();
    application->FindAction("Switch")->ExecuteNoArg();
    RunQueued();
    EXPECT_TRUE(screens.asked.empty()) << "no question without a game";
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(File(".sav"), second);
    EXPECT_FALSE(application->HasSwitchGame());
}

// A save that a start does not take up, damaged or skipped because the restore before did not
// finish (a stop inside a sound restore), is told over the start screen with the files kept as the
// folder holds them and what a new game does with them; the files stay byte for byte and the
// skipped save is restored by the next start, or at once by "Switch game", which leaves a parked
// game parked.
TEST_F(GameSessionTest, ASaveNotTakenUpIsToldWithTheFilesKept)
{
    Start(true);
    Quit();
    const std::string good = File(".sav");
    const std::string undo = File(".und");
    const std::string damaged = "5291" + good.substr(4);
    // A game to park that differs from the save: the same one with another treasury.
    Start();
    ASSERT_NE(Session::Current(), nullptr) << application->Refusal();
    Session::Current()->GetCurrentPlayer()->GetStock().SetMoney(4321);
    ASSERT_TRUE(application->SaveSession());
    const std::string parked = File(".sav");
    ASSERT_NE(parked, good);
    application.reset();
    const std::string kept =
        "Thornmarch.sav and the save before it, Thornmarch.und, are kept; a new game sets "
        "them aside as Thornmarch.old and Thornmarch.old.und.";
    const std::string skipped =
        "The last start stopped while it took up the saved game, so this start leaves it; "
        "the next start tries it again. ";
    const std::string refused = "The saved game is damaged and could not be restored. ";
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, std::string>> files;
        bool guard;
        std::string told;
    };
    const Case cases[] = {
        {"skipped beside its undo", {{".sav", good}, {".und", undo}}, false, skipped + kept},
        {"skipped beside a parked game: Switch game restores the save",
         {{".sav", good}, {".swi", parked}},
         false,
         skipped + "Thornmarch.sav is kept; a new game sets it aside as Thornmarch.old."},
        {"refused beside its undo", {{".sav", damaged}, {".und", undo}}, true, refused + kept},
        {"refused without an undo",
         {{".sav", damaged}},
         true,
         refused + "Thornmarch.sav is kept; a new game sets it aside as Thornmarch.old."},
        {"refused beside a parked game",
         {{".sav", damaged}, {".und", undo}, {".swi", good}},
         true,
         refused + kept + " The game put aside, Thornmarch.swi, is kept too; Switch game takes it up."},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        for (const char* suffix : {".sav", ".und", ".swi"})
            std::filesystem::remove(folder.Path() / (std::string("Thornmarch") + suffix));
        std::string names;
        for (const auto& [suffix, contents] : test.files)
        {
            Write(suffix, contents);
            names += suffix;
        }
        settings.SetBoolean("RestoreSuccess", test.guard);
        screens.asked.clear();
        screens.texts.clear();
        Start();
        EXPECT_EQ(Session::Current(), nullptr);
        EXPECT_TRUE(Logged("session: the start screen opens")) << printed;
        EXPECT_TRUE(settings.GetBoolean("RestoreSuccess", false));
        RunQueued();
        EXPECT_EQ(screens.asked, std::vector<std::string>{"Saved Game!"});
        EXPECT_EQ(screens.texts, std::vector<std::string>{test.told});
        if (!test.guard && File(".swi") != "<none>")
        {
            // As the message says: the save comes back, and the parked game stays where it is.
            log.lines.clear();
            screens.asked.clear();
            application->FindAction("Switch")->ExecuteNoArg();
            RunQueued();
            ASSERT_NE(Session::Current(), nullptr) << application->Refusal();
            EXPECT_TRUE(screens.asked.empty()) << "no question without a game";
            EXPECT_TRUE(Logged("session: restored Thornmarch.sav"));
            EXPECT_TRUE(application->HasSwitchGame());
        }
        application.reset();
        EXPECT_EQ(Files(), names);
        for (const auto& [suffix, contents] : test.files)
            EXPECT_EQ(File(suffix), contents) << suffix;
        if (!test.guard)
        {
            Start();
            EXPECT_NE(Session::Current(), nullptr) << "the next start restores the skipped save";
            application.reset();
        }
    }

    // A --new-game start after a stop inside a restore sets the save aside, as the message says, and
    // the next start restores the new game rather than skipping it.
    Write(".sav", good);
    settings.SetBoolean("RestoreSuccess", false);
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    application.reset();
    EXPECT_EQ(File(".old"), good);
    Start();
    EXPECT_NE(Session::Current(), nullptr) << application->Refusal();
}

// A switch to a parked game that is damaged: the game that ran is parked, the start screen says so
// (there is no undo: the switch gave it up), and "Switch game" there takes the parked game up; the
// damaged one waits parked in its stead.
TEST_F(GameSessionTest, ASwitchToADamagedGameKeepsTheRunningOneWithinReach)
{
    const std::string damaged = std::string("5290\x01\x00\x07Unknown", 14);
    Write(".swi", damaged);
    Start(true);
    ASSERT_TRUE(application->SaveSession());
    Action* switchAction = application->FindAction("Switch");
    ASSERT_NE(switchAction, nullptr);
    switchAction->ExecuteNoArg();
    RunQueued();
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(Files(), ".sav.swi");
    EXPECT_EQ(File(".sav"), damaged);
    const std::string running = File(".swi");
    RunQueued();
    EXPECT_EQ(screens.asked, (std::vector<std::string>{"Switch Game?", "Saved Game!"}));
    EXPECT_EQ(
        screens.texts.back(),
        "The saved game is damaged and could not be restored. Thornmarch.sav is kept; a new game sets it "
        "aside as Thornmarch.old. The game put aside, Thornmarch.swi, is kept too; Switch game takes it up.");
    EXPECT_TRUE(application->HasSwitchGame());

    screens.asked.clear();
    switchAction->ExecuteNoArg();
    RunQueued();
    ASSERT_NE(Session::Current(), nullptr) << application->Refusal();
    EXPECT_TRUE(screens.asked.empty()) << "no question and nothing refused";
    EXPECT_EQ(File(".sav"), running);
    EXPECT_EQ(File(".swi"), damaged);
    EXPECT_EQ(Files(), ".sav.swi");
}

// A quit inside the dialogs of a turn start: the quit's save is written, and the turn start's own
// save that follows is refused, so the undo still holds the save before the quit's.
TEST_F(GameSessionTest, AQuitInsideATurnStartKeepsTheUndo)
{
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    ASSERT_TRUE(application->SaveSession());
    const std::string turnStart = File(".sav");
    testing::internal::CaptureStderr();
    Application::Current()->ShutDown();
    (void)testing::internal::GetCapturedStderr();
    const std::string quitSave = File(".sav");
    EXPECT_EQ(File(".und"), turnStart) << "the quit saves, rotating the turn start's save into the undo";
    EXPECT_FALSE(application->SaveSession()) << "the turn start's save after the quit";
    EXPECT_EQ(File(".sav"), quitSave);
    EXPECT_EQ(File(".und"), turnStart);
    EXPECT_EQ(Files(), ".sav.und");
    application.reset();
    EXPECT_EQ(File(".und"), turnStart);
}

namespace
{
u32 U32At(const std::string& bytes, std::size_t at)
{
    u32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<u8>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}
} // namespace

// A save damaged anywhere is refused with the reason, whatever the damage: its structure (an
// identifier or link that names nothing, a count that no longer fits) or its seal (a quantity, the
// seal itself, bytes cut off or added). The save and its undo stay byte for byte, nothing of the
// image stays alive, and the start screen tells the player. A new game then sets both aside.
TEST_F(GameSessionTest, DamagedSavesAreRefusedKeptAndTold)
{
    Start(true);
    Quit();
    const std::string saved = File(".sav");
    const std::string undo = File(".und");
    ASSERT_NE(undo, "<none>");

    const std::size_t cpu = saved.find(std::string("CPUPlayer\0", 10));
    ASSERT_NE(cpu, std::string::npos);
    const std::string cpuId = saved.substr(cpu + 10, 4);
    // The last link to the computer is in the links after the objects.
    const std::size_t link = saved.rfind(cpuId);
    ASSERT_GT(link, cpu + 10);
    // A relation's rating: after its name, identifier and level's name.
    const std::size_t relation = saved.find(std::string("Relation\0", 9));
    ASSERT_NE(relation, std::string::npos);
    const std::size_t level = relation + 9 + 4;
    const std::size_t rating =
        level + 2 + (static_cast<u8>(saved[level]) | static_cast<u8>(saved[level + 1]) << 8);
    ASSERT_LT(rating, saved.size());
    // The object count, after the signature.
    ASSERT_EQ(U32At(saved, 0), 0x30393235u);

    auto flipped = [&saved](std::size_t at, u8 bits)
    {
        std::string damaged = saved;
        damaged[at] = static_cast<char>(damaged[at] ^ bits);
        return damaged;
    };
    struct Case
    {
        const char* what;
        std::string contents;
        const char* why;
    };
    const char* links = "a link names identifier";
    const char* mismatch = "the image does not match the check after it";
    const Case cases[] = {
        {"the signature", flipped(1, 0x01), "is not a save"},
        {"the object count", flipped(4, 0x01), "is damaged: "},
        {"the computer's identifier", flipped(cpu + 13, 0x80), links},
        {"a link to the computer", flipped(link + 3, 0x80), links},
        {"a relation's rating", flipped(rating, 0x20), mismatch},
        {"the last byte", flipped(saved.size() - 1, 0x01), mismatch},
        {"the seal cut short", saved.substr(0, saved.size() - 1), "7 bytes follow the image"},
        {"half the save", saved.substr(0, saved.size() / 2), "is damaged: "},
        {"bytes appended", saved + std::string(3, '\0'), "11 bytes follow the image"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        ASSERT_NE(test.contents, saved);
        Write(".sav", test.contents);
        screens.asked.clear();
        Start();
        EXPECT_EQ(Session::Current(), nullptr);
        EXPECT_NE(std::string(application->Refusal()).find(test.why), std::string::npos)
            << application->Refusal();
        EXPECT_EQ(application->ObjectCount(), 0u);
        EXPECT_TRUE(Logged("session: the start screen opens")) << printed;
        RunQueued();
        EXPECT_EQ(screens.asked, std::vector<std::string>{"Saved Game!"});
        application.reset();
        EXPECT_EQ(File(".sav"), test.contents);
        EXPECT_EQ(File(".und"), undo);
    }

    // The sound save still restores, and tells nothing.
    Write(".sav", saved);
    screens.asked.clear();
    Start();
    EXPECT_NE(Session::Current(), nullptr) << application->Refusal();
    RunQueued();
    EXPECT_TRUE(screens.asked.empty());
    application.reset();

    // A new game after a refused save keeps the damaged save and its undo, the game before.
    const std::string damaged = flipped(rating, 0x20);
    Write(".sav", damaged);
    Start();
    application.reset();
    Start(true);
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(Files(), ".sav.old.old.und");
    EXPECT_EQ(File(".old"), damaged);
    EXPECT_EQ(File(".old.und"), undo);
}

// A quit between the end of a turn and the next player's start does not save: the turn has ended,
// and saved it would come back as an open one. The save of the turn's start stays the game to
// restore.
TEST_F(GameSessionTest, AQuitAfterTheTurnEndedDoesNotSave)
{
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    const std::string turnStart = File(".sav");
    Player* person = Session::Current()->GetCurrentPlayer();
    ASSERT_TRUE(person && person->IsHuman());
    person->EndTurn();
    ASSERT_TRUE(Session::Current()->IsTurnEnded());
    Quit();
    EXPECT_EQ(Files(), ".sav");
    EXPECT_EQ(File(".sav"), turnStart);
}

// A save of a turn that had ended, as older builds wrote it when the program quit in the instant
// between the person's "End turn" and the next ruler's start: restored, the ended turn is not
// shown as the person's again (no second turn start, no "A New Turn"), and the map screen's timer
// hands the turn on. A save of an open turn still shows its turn.
TEST_F(GameSessionTest, ARestoredTurnThatHadEndedIsHandedOn)
{
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    Quit();
    screens.begun = 0;
    Start();
    ASSERT_NE(Session::Current(), nullptr) << application->Refusal();
    EXPECT_EQ(screens.begun, 1) << "the open turn shown as the person's";

    Player* person = Session::Current()->GetCurrentPlayer();
    ASSERT_TRUE(person && person->IsHuman());
    person->EndTurn();
    ASSERT_TRUE(application->SaveSession());
    application.reset();
    screens.begun = 0;
    Start();
    Session* session = Session::Current();
    ASSERT_NE(session, nullptr) << application->Refusal();
    EXPECT_TRUE(session->IsTurnEnded());
    EXPECT_EQ(screens.begun, 0) << "the ended turn does not start again";
    person = session->GetCurrentPlayer();
    ASSERT_TRUE(person && person->GetTurnDone());

    // What the map screen's timer does with an ended turn.
    session->NextTurn();
    EXPECT_NE(session->GetCurrentPlayer(), person) << "the next ruler's turn";
    EXPECT_GE(screens.begun, 1);
}

namespace
{
// The fortresses of the store that no land holds.
int LooseFortresses(const GameApplication& game)
{
    int loose = 0;
    for (u32 i = 0; i < game.ObjectCount(); ++i)
        if (auto* fortress = dynamic_cast<Fortress*>(game.ObjectAt(i)); fortress && !fortress->GetHolder())
            ++loose;
    return loose;
}
} // namespace

// An ended game may leave an object in the store that nobody holds (a fuzzed save restored and
// played on left a fortress of no land; here one is made so): it goes before the next game begins in
// the store, restored or new, rather than staying for as long as the program runs and going into
// every later save, which writes every object of the store.
TEST_F(GameSessionTest, WhatAnEndedGameLeftGoesBeforeTheNextGame)
{
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    ASSERT_GT(World::Current()->GetBlueprints().Count(), 0);
    const std::string saved = File(".sav");
    for (bool restore : {true, false})
    {
        new Fortress(World::Current()->GetBlueprints().At(0), false, true);
        delete Session::Current();
        EXPECT_EQ(LooseFortresses(*application), 1);
        Write(".sav", saved);
        ASSERT_TRUE(restore ? application->RestoreSession() : application->StartNewGame())
            << application->Refusal();
        EXPECT_EQ(LooseFortresses(*application), 0) << (restore ? "restored" : "new game");
    }
    ASSERT_TRUE(application->SaveSession());
    application.reset();
    Start();
    ASSERT_NE(Session::Current(), nullptr) << printed;
    EXPECT_EQ(LooseFortresses(*application), 0) << "the save does not carry it";
}

namespace
{
// A fortress that counts its end.
class CountedFortress : public Fortress
{
public:
    CountedFortress(Blueprint* blueprint, int& gone) : Fortress(blueprint, false, true), gone(gone) {}
    ~CountedFortress() override { ++gone; }

private:
    int& gone;
};
} // namespace

// What an ended game left in the store goes with the program too when no game follows, before the
// World it refers to: the program that ended after such a game kept it to its end.
TEST_F(GameSessionTest, WhatAnEndedGameLeftGoesWithTheProgram)
{
    Start(true);
    ASSERT_NE(Session::Current(), nullptr) << printed;
    ASSERT_GT(World::Current()->GetBlueprints().Count(), 0);
    int gone = 0;
    new CountedFortress(World::Current()->GetBlueprints().At(0), gone);
    delete Session::Current();
    EXPECT_EQ(gone, 0);
    application.reset();
    EXPECT_EQ(gone, 1);
}
