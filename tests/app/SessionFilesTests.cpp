// The saved game's files: what a stopped save leaves is finished over a real folder, and a save cut
// at every file call, by a failure or a crash, keeps the last committed save and the one before.

#include "app/SaveSeal.h"
#include "app/SessionFiles.h"
#include "foundation/RunLog.h"
#include "foundation/files/Directory.h"
#include "foundation/streams/MemoryStream.h"
#include "platform/host/files/HostFileSystem.h"
#include "tests/app/RecordingRunLog.h"
#include "tests/foundation/support/FaultyFileSystem.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A save of the text: the signature, the text as its image, and its seal.
std::string Saved(const std::string& image)
{
    u8 seal[SaveSeal::Size];
    SaveSeal::Make(image.data(), u32(image.size()), seal);
    return "5290" + image + std::string(reinterpret_cast<const char*>(seal), sizeof seal);
}
} // namespace

// Each state a save can stop in, as a real folder holds it, and the folder once settled: the last
// committed save is ".sav" and the one before it ".und"; a save not committed is dropped.
TEST(SessionFilesTest, SettleFinishesWhatAStoppedSaveLeft)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* settled;
    };
    const Case cases[] = {
        {"nothing to do", {{"Vale.sav", "A"}, {"Vale.und", "U"}}, "Vale.sav=A\nVale.und=U\n"},
        {"committed, nothing renamed",
         {{"Vale.rdy", "N"}, {"Vale.sav", "A"}, {"Vale.und", "U"}},
         "Vale.sav=N\nVale.und=A\n"},
        {"stopped after the undo was deleted",
         {{"Vale.rdy", "N"}, {"Vale.sav", "A"}},
         "Vale.sav=N\nVale.und=A\n"},
        {"stopped after the save became the undo",
         {{"Vale.rdy", "N"}, {"Vale.und", "A"}},
         "Vale.sav=N\nVale.und=A\n"},
        {"the first save, committed", {{"Vale.rdy", "N"}}, "Vale.sav=N\n"},
        {"not committed: the partial write goes",
         {{"Vale.rdy.new", "N-"}, {"Vale.sav", "A"}, {"Vale.und", "U"}},
         "Vale.sav=A\nVale.und=U\n"},
        {"another world's files stay", {{"Moor.rdy", "M"}, {"Vale.rdy", "N"}}, "Moor.rdy=M\nVale.sav=N\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        for (const auto& [name, contents] : test.files)
            folder.Write(name, contents);
        HostFileSystem files(folder.Path().string().c_str());
        ASSERT_NE(files.Root(), nullptr);
        SessionFiles session(*files.Root(), "Vale");
        EXPECT_TRUE(session.Settle());
        EXPECT_EQ(TempFolder::Describe(folder.Path()), test.settled);
        EXPECT_TRUE(session.Settle()) << "settling twice changes nothing";
        EXPECT_EQ(TempFolder::Describe(folder.Path()), test.settled);
    }
}

// Saves in a row keep two games, each file call logged with its result.
TEST(SessionFilesTest, EachSaveTurnsTheLastIntoTheUndoAndLogsItsFileCalls)
{
    TempFolder folder;
    HostFileSystem files(folder.Path().string().c_str());
    ASSERT_NE(files.Root(), nullptr);
    SessionFiles session(*files.Root(), "Vale");
    RecordingRunLog log;
    for (const char* image : {"first", "second", "third"})
        ASSERT_TRUE(session.Save(image, static_cast<u32>(std::string(image).size())));
    EXPECT_EQ(TempFolder::Describe(folder.Path()),
              "Vale.sav=" + Saved("third") + "\nVale.und=" + Saved("second") + "\n");
    const std::vector<std::string> third(log.lines.end() - 4, log.lines.end());
    EXPECT_EQ(third, (std::vector<std::string>{"session file: write Vale.rdy: done",
                                               "session file: delete Vale.und: done",
                                               "session file: rename Vale.sav Vale.und: done",
                                               "session file: rename Vale.rdy Vale.sav: done"}));
    SessionFiles nameless(*files.Root(), "");
    EXPECT_FALSE(nameless.Save("x", 1)) << "a world without identifier has no session files";
}

// A save cut at every file call: after a failure the save says whether it committed and the files
// agree once settled; after a crash a restart settles to the new save or the old one, never to
// less, and the undo is the save before whichever it is.
TEST(SessionFilesTest, ASaveCutAtAnyFileCallKeepsTheLastCommittedSave)
{
    const std::string before = Saved("old");
    const std::string undo = Saved("older");
    const std::string after = Saved("new");
    for (FaultyFileSystem::Fault fault : {FaultyFileSystem::Fault::Failure, FaultyFileSystem::Fault::Crash})
        for (u32 at = 1;; ++at)
        {
            const bool crash = fault == FaultyFileSystem::Fault::Crash;
            SCOPED_TRACE(std::string(crash ? "crash" : "failure") + " at call " + std::to_string(at));
            FaultyFileSystem files;
            files.AddFile("Vale.sav", before.data(), static_cast<u32>(before.size()));
            files.AddFile("Vale.und", undo.data(), static_cast<u32>(undo.size()));
            files.Arm(fault, at);
            bool saved;
            {
                SessionFiles session(*files.Root(), "Vale");
                saved = session.Save("new", 3);
            }
            const bool triggered = files.Triggered();
            files.Disarm();
            std::unique_ptr<MemoryFileSystem> restarted = files.Restarted();
            {
                SessionFiles session(*restarted->Root(), "Vale");
                EXPECT_TRUE(session.Settle());
            }
            auto text = [&](const char* name)
            {
                const u8* data = nullptr;
                u32 size = 0;
                std::string path = std::string("/") + name;
                return restarted->Contents(path.c_str(), data, size)
                           ? std::string(reinterpret_cast<const char*>(data), size)
                           : std::string("<none>");
            };
            const std::string sav = text("Vale.sav");
            if (sav == after)
            {
                EXPECT_EQ(text("Vale.und"), before);
            }
            else
            {
                EXPECT_EQ(sav, before);
                EXPECT_EQ(text("Vale.und"), undo);
            }
            EXPECT_EQ(restarted->Root()->FileCount(), 2) << "no leftovers";
            if (!crash)
            {
                EXPECT_EQ(saved, sav == after) << "a failure is reported exactly when nothing committed";
            }
            if (!triggered)
            {
                EXPECT_TRUE(saved);
                EXPECT_EQ(sav, after);
                EXPECT_GT(at, 5u) << "every call of the save was cut";
                break;
            }
        }
}

// A restore reads the image behind the signature, after settling, into a buffer that ends where
// the file ends (a loader's read past it is the sanitizers' to see, not spare bytes of the
// stream's); a missing save, a wrong or short signature refuses and leaves every file byte for byte
// as it was.
TEST(SessionFilesTest, ReadGivesTheImageOrRefusesLeavingTheFile)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        bool read;
        const char* image;
    };
    const std::string big(2000, 'x');
    const Case cases[] = {
        {"a save", {{"Vale.sav", "5290image"}}, true, "image"},
        {"an empty image", {{"Vale.sav", "5290"}}, true, ""},
        {"a committed save is finished first",
         {{"Vale.rdy", "5290new"}, {"Vale.sav", "5290old"}},
         true,
         "new"},
        {"no save", {{"Vale.und", "5290undo"}}, false, ""},
        {"a flipped signature byte", {{"Vale.sav", "5291image"}}, false, ""},
        {"a short file", {{"Vale.sav", "529"}}, false, ""},
        {"an empty file", {{"Vale.sav", ""}}, false, ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        for (const auto& [name, contents] : test.files)
            folder.Write(name, contents);
        HostFileSystem files(folder.Path().string().c_str());
        ASSERT_NE(files.Root(), nullptr);
        SessionFiles session(*files.Root(), "Vale");
        EXPECT_TRUE(session.Settle());
        const std::string settled = TempFolder::Describe(folder.Path());
        MemoryStream image;
        EXPECT_EQ(session.Read(image), test.read);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.Data()), image.Size()), test.image);
        EXPECT_EQ(image.Capacity(), image.Size());
        EXPECT_EQ(image.Tell(), 0u);
        EXPECT_EQ(TempFolder::Describe(folder.Path()), settled) << "reading changes no file";
    }
    // Larger than one chunk of the copy.
    TempFolder folder;
    folder.Write("Vale.sav", "5290" + big);
    HostFileSystem files(folder.Path().string().c_str());
    SessionFiles session(*files.Root(), "Vale");
    MemoryStream image;
    ASSERT_TRUE(session.Read(image));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.Data()), image.Size()), big);
    EXPECT_EQ(image.Capacity(), image.Size());
}

namespace
{
using Folder = std::vector<std::pair<std::string, std::string>>;

// The folder after the files were written and the call made on them, as TempFolder describes it.
template <class Call> std::string After(const Folder& files, Call call, bool* result = nullptr)
{
    TempFolder folder;
    for (const auto& [name, contents] : files)
        folder.Write(name, contents);
    HostFileSystem host(folder.Path().string().c_str());
    EXPECT_NE(host.Root(), nullptr);
    SessionFiles session(*host.Root(), "Vale");
    const bool done = call(session);
    if (result)
        *result = done;
    return TempFolder::Describe(folder.Path());
}

// The text of a file of a restarted file system, "<none>" without it.
std::string TextOf(const MemoryFileSystem& files, const char* name)
{
    const u8* data = nullptr;
    u32 size = 0;
    std::string path = std::string("/") + name;
    return files.Contents(path.c_str(), data, size) ? std::string(reinterpret_cast<const char*>(data), size)
                                                    : std::string("<none>");
}

// Runs a move on the folder's files cut at every file call in turn, by a failure and by a crash,
// restarts and recovers, and hands the restarted files to the check, with whether the cut came
// before the move ended; the sweep of a fault ends at the first call the move no longer reaches.
template <typename RunMove, typename Check>
void CutAtEveryCall(const char* what, const Folder& folder, RunMove run, Check check)
{
    for (FaultyFileSystem::Fault fault : {FaultyFileSystem::Fault::Failure, FaultyFileSystem::Fault::Crash})
        for (u32 at = 1;; ++at)
        {
            const bool crash = fault == FaultyFileSystem::Fault::Crash;
            SCOPED_TRACE(std::string(what) + (crash ? ": crash" : ": failure") + " at call " +
                         std::to_string(at));
            FaultyFileSystem files;
            for (const auto& [name, contents] : folder)
                files.AddFile(name.c_str(), contents.data(), static_cast<u32>(contents.size()));
            files.Arm(fault, at);
            {
                SessionFiles session(*files.Root(), "Vale");
                run(session);
            }
            const bool triggered = files.Triggered();
            files.Disarm();
            std::unique_ptr<MemoryFileSystem> restarted = files.Restarted();
            {
                SessionFiles session(*restarted->Root(), "Vale");
                EXPECT_TRUE(session.Recover());
            }
            check(*restarted, triggered, at);
            if (!triggered)
                break;
        }
}
} // namespace

// What an undo or a switch stopped midway leaves, as a real folder holds it, and the folder once
// recovered: the undo is put back (the game that ran is the save again, the undo its undo), the
// switch completed (the parked game is the save, the save parked). Files that no stopped move
// explains stay.
TEST(SessionFilesTest, RecoverPutsBackAnUndoAndCompletesASwitch)
{
    struct Case
    {
        const char* what;
        Folder files;
        const char* recovered;
    };
    const Case cases[] = {
        {"undo: the save stepped aside", {{"Vale.cur", "S"}, {"Vale.und", "U"}}, "Vale.sav=S\nVale.und=U\n"},
        {"undo: the undo became the save",
         {{"Vale.cur", "S"}, {"Vale.sav", "U"}},
         "Vale.sav=S\nVale.und=U\n"},
        {"undo: the undone game failed, the undo went back",
         {{"Vale.cur", "S"}, {"Vale.und", "U"}},
         "Vale.sav=S\nVale.und=U\n"},
        {"undo: finished, a save followed before the kept save went",
         {{"Vale.cur", "S"}, {"Vale.sav", "N"}, {"Vale.und", "U"}},
         "Vale.sav=N\nVale.und=U\n"},
        {"undo of a game without save", {{"Vale.cur", "S"}}, "Vale.sav=S\n"},
        {"switch: the parked game stepped aside",
         {{"Vale.tmp", "B"}, {"Vale.sav", "A"}},
         "Vale.sav=B\nVale.swi=A\n"},
        {"switch: the save was parked", {{"Vale.tmp", "B"}, {"Vale.swi", "A"}}, "Vale.sav=B\nVale.swi=A\n"},
        {"switch: a stray beside both stays",
         {{"Vale.tmp", "T"}, {"Vale.sav", "A"}, {"Vale.swi", "B"}},
         "Vale.sav=A\nVale.swi=B\nVale.tmp=T\n"},
        {"a save committed after an undo: the kept save is what the undo gave up",
         {{"Vale.rdy", "N"}, {"Vale.cur", "S"}, {"Vale.sav", "U"}},
         "Vale.sav=N\nVale.und=U\n"},
        {"the other files stay",
         {{"Vale.swi", "B"}, {"Vale.old", "O"}, {"Moor.cur", "M"}},
         "Moor.cur=M\nVale.old=O\nVale.swi=B\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(After(test.files, [](SessionFiles& files) { return (void)files.Recover(), true; }),
                  test.recovered);
    }
}

// The moves of the undo, the switch and a new game over a real folder: each row is one event of the
// game's files with the folder before and after it.
TEST(SessionFilesTest, TheFilesMoveThroughTheirStatesEventByEvent)
{
    using Event = bool (*)(SessionFiles & files);
    struct Case
    {
        const char* what;
        Folder files;
        Event event;
        bool result;
        const char* after;
    };
    const Event undo = [](SessionFiles& files) { return files.BeginUndo() && files.EndUndo(true); };
    const Event failedUndo = [](SessionFiles& files) { return files.BeginUndo() && files.EndUndo(false); };
    const Event park = [](SessionFiles& files) { return files.Park(); };
    const Event unpark = [](SessionFiles& files) { return files.Unpark(); };
    const Event setAside = [](SessionFiles& files) { return files.SetAside(); };
    const Event gameOver = [](SessionFiles& files) { return files.Remove(".sav") && files.Remove(".und"); };
    const Event refusedUndo = [](SessionFiles& files)
    { return files.BeginUndo() && files.EndUndo(false) && files.KeepDamagedUndo(); };
    const Event keepUndo = [](SessionFiles& files) { return files.KeepDamagedUndo(); };
    const Case cases[] = {
        {"undo",
         {{"Vale.sav", "S"}, {"Vale.und", "U"}, {"Vale.swi", "B"}},
         undo,
         true,
         "Vale.sav=U\nVale.swi=B\n"},
        {"undo without an undo", {{"Vale.sav", "S"}}, undo, false, "Vale.sav=S\n"},
        {"an undo whose game does not run is put back",
         {{"Vale.sav", "S"}, {"Vale.und", "U"}},
         failedUndo,
         true,
         "Vale.sav=S\nVale.und=U\n"},
        {"an undo whose save before is refused keeps that aside, in place of one kept before",
         {{"Vale.sav", "S"}, {"Vale.und", "U"}, {"Vale.bad", "D"}},
         refusedUndo,
         true,
         "Vale.bad=U\nVale.sav=S\n"},
        {"nothing to keep aside without an undo",
         {{"Vale.sav", "S"}, {"Vale.bad", "D"}},
         keepUndo,
         false,
         "Vale.bad=D\nVale.sav=S\n"},
        {"switch with a parked game",
         {{"Vale.sav", "A"}, {"Vale.swi", "B"}},
         park,
         true,
         "Vale.sav=B\nVale.swi=A\n"},
        {"switch without a parked game", {{"Vale.sav", "A"}}, park, true, "Vale.swi=A\n"},
        {"switch without a save", {{"Vale.swi", "B"}}, park, false, "Vale.swi=B\n"},
        {"switch beside a stray of the swap: nothing moves",
         {{"Vale.sav", "A"}, {"Vale.swi", "B"}, {"Vale.tmp", "T"}},
         park,
         false,
         "Vale.sav=A\nVale.swi=B\nVale.tmp=T\n"},
        {"switch from the start screen",
         {{"Vale.swi", "B"}, {"Vale.und", "U"}},
         unpark,
         true,
         "Vale.sav=B\nVale.und=U\n"},
        {"switch from the start screen beside a save: the save stays the game",
         {{"Vale.sav", "A"}, {"Vale.swi", "B"}},
         unpark,
         false,
         "Vale.sav=A\nVale.swi=B\n"},
        {"a new game sets the save aside with its undo, in place of the pair set aside before",
         {{"Vale.sav", "A"}, {"Vale.und", "U"}, {"Vale.old", "O"}, {"Vale.old.und", "P"}, {"Vale.swi", "B"}},
         setAside,
         true,
         "Vale.old.und=U\nVale.old=A\nVale.swi=B\n"},
        {"a new game sets a save without an undo aside, and the old pair goes whole",
         {{"Vale.sav", "A"}, {"Vale.old", "O"}, {"Vale.old.und", "P"}},
         setAside,
         true,
         "Vale.old=A\n"},
        {"an undo without its save is set aside too: the new game does not undo into it",
         {{"Vale.und", "U"}},
         setAside,
         true,
         "Vale.old.und=U\n"},
        {"a new game without a save", {{"Vale.old", "O"}}, setAside, true, "Vale.old=O\n"},
        {"victory or defeat",
         {{"Vale.sav", "A"}, {"Vale.und", "U"}, {"Vale.swi", "B"}},
         gameOver,
         true,
         "Vale.swi=B\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        bool result = false;
        EXPECT_EQ(After(test.files, test.event, &result), test.after);
        EXPECT_EQ(result, test.result);
    }
}

// An undo and a switch cut at every file call, by a failure or a crash: once a restart recovers,
// either the move happened or the files are as before it, and no game is lost.
TEST(SessionFilesTest, AnUndoOrASwitchCutAtAnyFileCallLosesNoGame)
{
    struct Move
    {
        const char* what;
        Folder files;
        bool (*run)(SessionFiles& files);
        // The save and the second file (undo or parked game) after the move, and before it.
        const char* second;
        std::pair<std::string, std::string> done;
        std::pair<std::string, std::string> undone;
    };
    const Move moves[] = {
        {"undo",
         {{"Vale.sav", "5290S"}, {"Vale.und", "5290U"}},
         [](SessionFiles& files) { return files.BeginUndo() && files.EndUndo(true); },
         "Vale.und",
         {"5290U", "<none>"},
         {"5290S", "5290U"}},
        {"undo whose game does not run",
         {{"Vale.sav", "5290S"}, {"Vale.und", "5290U"}},
         [](SessionFiles& files) { return files.BeginUndo() && files.EndUndo(false); },
         "Vale.und",
         {"5290S", "5290U"},
         {"5290S", "5290U"}},
        {"switch",
         {{"Vale.sav", "5290A"}, {"Vale.swi", "5290B"}},
         [](SessionFiles& files) { return files.Park(); },
         "Vale.swi",
         {"5290B", "5290A"},
         {"5290A", "5290B"}},
        {"switch without a parked game",
         {{"Vale.sav", "5290A"}},
         [](SessionFiles& files) { return files.Park(); },
         "Vale.swi",
         {"<none>", "5290A"},
         {"5290A", "<none>"}},
    };
    for (const Move& move : moves)
        CutAtEveryCall(
            move.what, move.files, [&](SessionFiles& session) { (void)move.run(session); },
            [&](const MemoryFileSystem& restarted, bool triggered, u32 at)
            {
                const std::pair<std::string, std::string> now = {TextOf(restarted, "Vale.sav"),
                                                                 TextOf(restarted, move.second)};
                EXPECT_TRUE(now == move.done || now == move.undone) << now.first << " " << now.second;
                EXPECT_EQ(restarted.Root()->FileCount(), (now.first != "<none>") + (now.second != "<none>"))
                    << "no leftovers";
                if (!triggered)
                {
                    EXPECT_EQ(now, move.done);
                    EXPECT_GT(at, 1u);
                }
            });
}

// A whole switch as the game makes it (the running game saved, its undo deleted, then the games
// change places), cut at every file call by a failure or a crash: once a restart recovers, the
// parked game and the running game (as it was or as just saved) are both there, each a save or the
// parked game, and nothing else is left beside them.
TEST(SessionFilesTest, ASwitchWithItsSaveCutAtAnyFileCallLosesNoGame)
{
    const std::string running = "5290A";
    const std::string saved = Saved("N");
    struct Start
    {
        const char* what;
        Folder files;
        // The save and the parked game: as before, saved but not parked, switched.
        std::vector<std::pair<std::string, std::string>> allowed;
    };
    const Start starts[] = {
        {"with a parked game",
         {{"Vale.sav", running}, {"Vale.und", "5290U"}, {"Vale.swi", "5290B"}},
         {{running, "5290B"}, {saved, "5290B"}, {"5290B", saved}}},
        {"without a parked game",
         {{"Vale.sav", running}, {"Vale.und", "5290U"}},
         {{running, "<none>"}, {saved, "<none>"}, {"<none>", saved}}},
    };
    for (const Start& start : starts)
        CutAtEveryCall(
            start.what, start.files,
            [](SessionFiles& session)
            {
                // As the game switches: a save that did not commit parks nothing.
                if (session.Save("N", 1))
                {
                    (void)session.Remove(".und");
                    (void)session.Park();
                }
            },
            [&](const MemoryFileSystem& restarted, bool triggered, u32 at)
            {
                const std::pair<std::string, std::string> now = {TextOf(restarted, "Vale.sav"),
                                                                 TextOf(restarted, "Vale.swi")};
                bool allowed = false;
                for (const auto& state : start.allowed)
                    allowed = allowed || now == state;
                EXPECT_TRUE(allowed) << now.first << " " << now.second;
                const std::string undo = TextOf(restarted, "Vale.und");
                EXPECT_TRUE(undo == "<none>" || undo == "5290U" || undo == running) << undo;
                EXPECT_EQ(restarted.Root()->FileCount(),
                          (now.first != "<none>") + (now.second != "<none>") + (undo != "<none>"))
                    << "no leftovers";
                if (!triggered)
                {
                    EXPECT_EQ(now, start.allowed.back());
                    EXPECT_EQ(undo, "<none>") << "a switch gives up the undo";
                    EXPECT_GT(at, 5u);
                }
            });
}
