// The saved game's files: what a stopped save leaves is finished over a real folder, and a save cut
// at every file call, by a failure or a crash, keeps the last committed save and the one before.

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
// A save of the text: the signature, then the text as its image.
std::string Saved(const std::string& image)
{
    return "5290" + image;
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

// A restore reads the image behind the signature, after settling; a missing save, a wrong or short
// signature refuses and leaves every file byte for byte as it was.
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
        session.Settle();
        const std::string settled = TempFolder::Describe(folder.Path());
        MemoryStream image;
        EXPECT_EQ(session.Read(image), test.read);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.Data()), image.Size()), test.image);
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
}
