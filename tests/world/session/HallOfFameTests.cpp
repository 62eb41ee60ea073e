/*
 * Checks the hall-of-fame score file: which results rank, how entries are ordered, the byte layout
 * written, and how damaged files and failed or interrupted saves are handled. The fixture builds
 * entries for "North.Anna" on the grid map and reads the stored bytes from the in-memory file
 * system. StoredText and EntryBytes build the bytes a test expects to find. Each test builds a
 * HallOfFame over a storage folder, which makes it HallOfFame::Current(). A later hall built over
 * the same folder shows what the first one wrote.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/FaultyFileSystem.h"
#include "tests/world/support/SessionWorld.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/players/HumanPlayer.h"
#include "world/session/HallOfFame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// A file system on which no file can be opened for writing.
class ReadOnlyFileSystem : public MemoryFileSystem
{
public:
    // Both write paths return null, so any save through this file system fails, while reads still
    // go through MemoryFileSystem.
    OutStream* OpenWrite(const char*, bool) override { return nullptr; }
    IOStream* OpenReadWrite(const char*, bool) override { return nullptr; }
};

class HallOfFameTest : public ::testing::Test
{
protected:
    // Every caller passes the new entry straight to hall.Add. level must name a difficulty the
    // test world defines, here "Easy" or "CPU".
    ScoreEntry* Entry(u32 score, u16 turns, const char* level = "Easy")
    {
        return new ScoreEntry(env.world().FindCharacter("North.Anna"), env.world().FindDifficulty(level),
                              env.GridMap(), score, turns);
    }
    std::string FileBytes()
    {
        const u8* data = nullptr;
        u32 size = 0;
        if (!env.files().Contents("/Storage/Test.hsc", data, size))
            return "<none>";
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    // Called before a HallOfFame is built, so that its constructor reads these bytes.
    void WriteFile(const std::string& bytes)
    {
        env.files().AddFile("Storage/Test.hsc", bytes.data(), static_cast<u32>(bytes.size()));
    }
    // Keeps the hall's own order, so a test sees ranking and filtering together. For example, Easy
    // entries of 70 to 20 plus a CPU entry of 5 give {70, 60, 50, 40, 30, 20} for Easy.
    std::vector<u32> Scores(const HallOfFame& hall, const char* level = "Easy")
    {
        PointerArray<ScoreEntry> selected;
        hall.SelectDifficulty(env.world().FindDifficulty(level), selected);
        std::vector<u32> scores;
        for (ScoreEntry* entry : selected)
            scores.push_back(entry->GetScore());
        return scores;
    }

    SessionWorld env;
};

// A stored text is a little-endian u16 capacity that counts the terminating NUL, then the
// characters, then the NUL. "Easy" becomes 05 00 E a s y 00.
std::string StoredText(const std::string& text)
{
    std::string bytes;
    u16 capacity = static_cast<u16>(text.size() + 1);
    bytes += static_cast<char>(capacity & 0xFF);
    bytes += static_cast<char>(capacity >> 8);
    bytes += text;
    bytes += '\0';
    return bytes;
}

// An entry is the character, level and map texts, then the score as a little-endian u32 and the
// turns as a little-endian u16. A whole file is a u16 entry count followed by the entries, which
// is why tests prepend "\x01\x00" or "\x02\x00".
std::string EntryBytes(const std::string& character, const std::string& level, const std::string& map,
                       u32 score, u16 turns)
{
    std::string bytes = StoredText(character) + StoredText(level) + StoredText(map);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((score >> (8 * i)) & 0xFF);
    bytes += static_cast<char>(turns & 0xFF);
    bytes += static_cast<char>(turns >> 8);
    return bytes;
}

TEST_F(HallOfFameTest, OnlyTheFiveBestOfALevelAreKeptAndOlderEntriesStay)
{
    {
        // The block ends this hall before `reread` is built below.
        HallOfFame hall(env.Storage(), "Test");
        EXPECT_EQ(HallOfFame::Current(), &hall);
        EXPECT_TRUE(hall.IsEmpty());
        for (u32 score : {60u, 50u, 40u, 30u, 20u})
            EXPECT_NE(hall.Add(Entry(score, 10)), nullptr);
        // 10 does not beat Easy's fifth best, 20, so it is refused. Later 70 ranks and the list
        // grows to six, because stored entries are not pushed out.
        EXPECT_EQ(hall.Add(Entry(10, 10)), nullptr);
        EXPECT_FALSE(hall.SaveFailed());
        // A result of another level ranks among its own.
        EXPECT_NE(hall.Add(Entry(5, 10, "CPU")), nullptr);
        EXPECT_NE(hall.Add(Entry(70, 10)), nullptr);
        // The CPU entry of 5 is not among the Easy scores.
        EXPECT_EQ(Scores(hall), (std::vector<u32>{70, 60, 50, 40, 30, 20}));
    }
    // There is one hall of fame at a time: the file is read again by the next one.
    HallOfFame reread(env.Storage(), "Test");
    EXPECT_EQ(Scores(reread), (std::vector<u32>{70, 60, 50, 40, 30, 20}));
    EXPECT_EQ(Scores(reread, "CPU"), (std::vector<u32>{5}));
}

// Three equal scores added with 12, 30 and 20 turns come back ordered 30, 20, 12.
TEST_F(HallOfFameTest, EqualScoresListTheLongerGameFirst)
{
    HallOfFame hall(env.Storage(), "Test");
    ASSERT_NE(hall.Add(Entry(50, 12)), nullptr);
    ASSERT_NE(hall.Add(Entry(50, 30)), nullptr);
    ASSERT_NE(hall.Add(Entry(50, 20)), nullptr);
    std::vector<u16> turns;
    for (ScoreEntry* entry : hall.GetEntries())
        turns.push_back(entry->GetTurns());
    EXPECT_EQ(turns, (std::vector<u16>{30, 20, 12}));
}

TEST_F(HallOfFameTest, TheFirstVictoryWritesTheFileWithOneEntry)
{
    HallOfFame hall(env.Storage(), "Test");
    EXPECT_EQ(FileBytes(), "<none>");
    HumanPlayer winner(env.world().FindCharacter("North.Anna"), env.world().FindDifficulty("Easy"));
    // A score of -40 is stored as 0 (checked at the EXPECT_EQ(entry->GetScore(), 0u) line below).
    // StampTurn supplies the 17 turns written into the entry.
    winner.GetScore().AddScore(-40);
    winner.GetScore().StampTurn(17);
    ASSERT_TRUE(env.GridMap()->Load());
    ScoreEntry* entry = hall.Add(winner);
    env.GridMap()->Unload();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetScore(), 0u);
    EXPECT_EQ(FileBytes(), std::string("\x01\x00", 2) + EntryBytes("North.Anna", "Easy", "Grid", 0, 17));
    // A successful save leaves no Test.hsc.new behind.
    EXPECT_EQ(env.Storage()->FileNamed("Test.hsc.new"), nullptr);
}

TEST_F(HallOfFameTest, EntriesTheWorldNoLongerKnowsAreWrittenBackUnchanged)
{
    // The first entry names a character, level and map that the test world lacks. Its pointers
    // read back as null, yet its bytes are kept.
    std::string file = std::string("\x02\x00", 2) +
                       EntryBytes("Gone.Nobody", "Legendary", "Atlantis", 900, 4) +
                       EntryBytes("North.Anna", "Easy", "Grid", 10, 3);
    WriteFile(file);
    HallOfFame hall(env.Storage(), "Test");
    ASSERT_EQ(hall.GetEntries().Count(), 2);
    const ScoreEntry* lost = hall.GetEntries().At(0);
    EXPECT_EQ(lost->GetCharacter(), nullptr);
    EXPECT_EQ(lost->GetDifficulty(), nullptr);
    EXPECT_EQ(lost->GetMap(), nullptr);
    EXPECT_EQ(hall.GetEntries().At(1)->GetCharacter(), env.world().FindCharacter("North.Anna"));
    ASSERT_TRUE(hall.Save());
    // The save reproduces the file byte for byte, including the order of entries and the
    // unresolved one.
    EXPECT_EQ(FileBytes(), file);
}

TEST_F(HallOfFameTest, ADamagedFileReadsAsEmptyAndStaysUntilAValidSave)
{
    std::string good = std::string("\x01\x00", 2) + EntryBytes("North.Anna", "Easy", "Grid", 10, 3);
    // The damaged files are: one byte short, an entry count of 0xFFFF, a trailing extra byte, a
    // count cut to one byte, and a first text claiming capacity 0xFFFF. The last is the name case,
    // where offset 15 in `good` is where the level text starts.
    for (const std::string& damaged :
         {good.substr(0, good.size() - 1), std::string("\xFF\xFF", 2) + good.substr(2), good + "x",
          std::string("\x01", 1), std::string("\x01\x00\xFF\xFF", 4) + good.substr(4),
          // A name without its terminating NUL.
          std::string("\x01\x00\x03\x00"
                      "Abc",
                      7) +
              good.substr(15)})
    {
        SCOPED_TRACE(damaged.size());
        WriteFile(damaged);
        {
            HallOfFame hall(env.Storage(), "Test");
            EXPECT_TRUE(hall.IsEmpty());
            // Reading a damaged file leaves it untouched until something is saved.
            EXPECT_EQ(FileBytes(), damaged);
            ASSERT_NE(hall.Add(Entry(40, 2)), nullptr);
        }
        HallOfFame reread(env.Storage(), "Test");
        // The save after the add replaced the damaged file with one that holds only the new 40.
        EXPECT_EQ(Scores(reread), (std::vector<u32>{40}));
    }
}

// The files a restarted program finds: only what reached the file system survives a crash.
std::unique_ptr<MemoryFileSystem> Restarted(const MemoryFileSystem& crashed)
{
    // Copies only the hall's file and its .new and .old companions. Whatever the faulty file
    // system did not store is absent here.
    auto files = std::make_unique<MemoryFileSystem>();
    for (const char* name : {"/Test.hsc", "/Test.hsc.new", "/Test.hsc.old"})
    {
        const u8* data = nullptr;
        u32 size = 0;
        if (crashed.Contents(name, data, size))
            files->AddFile(name, data, size);
    }
    return files;
}

TEST_F(HallOfFameTest, AFailureOrCrashAtAnyStepOfASaveLeavesTheOldOrTheNewHall)
{
    const std::string old = std::string("\x02\x00", 2) + EntryBytes("North.Anna", "Easy", "Grid", 50, 3) +
                            EntryBytes("North.Anna", "Easy", "Grid", 40, 3);
    for (FaultyFileSystem::Fault fault : {FaultyFileSystem::Fault::Failure, FaultyFileSystem::Fault::Crash})
    {
        // Each pass faults the save at one more step. The loop ends once an armed fault never
        // fires, which means every step of the save ran.
        for (u32 at = 1;; ++at)
        {
            SCOPED_TRACE(std::string(fault == FaultyFileSystem::Fault::Crash ? "crash" : "failure") +
                         " at step " + std::to_string(at));
            FaultyFileSystem files;
            files.AddFile("Test.hsc", old.data(), static_cast<u32>(old.size()));
            bool saved;
            {
                HallOfFame hall(files.Root(), "Test");
                ASSERT_EQ(Scores(hall), (std::vector<u32>{50, 40}));
                // Armed after the file is read, so the fault hits the save that Add starts.
                files.Arm(fault, at);
                EXPECT_NE(hall.Add(Entry(70, 5)), nullptr) << "a ranked entry stays whatever the file";
                // The save result is read before Disarm, while the fault is still in force.
                saved = !hall.SaveFailed();
                files.Disarm();
            }
            std::unique_ptr<MemoryFileSystem> restarted = Restarted(files);
            std::vector<u32> expected;
            {
                HallOfFame reread(restarted->Root(), "Test");
                std::vector<u32> scores = Scores(reread);
                if (!files.Triggered())
                {
                    // Every step of the save has been tried: it went through whole.
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(scores, (std::vector<u32>{70, 50, 40}));
                    EXPECT_EQ(restarted->Root()->FileCount(), 1) << "only the hall's own file is left";
                    break;
                }
                if (fault == FaultyFileSystem::Fault::Failure)
                {
                    // A reported failure must leave the old hall on disk and a reported success
                    // the new one. After a crash either may remain, as the next branch accepts.
                    EXPECT_EQ(scores, saved ? (std::vector<u32>{70, 50, 40}) : (std::vector<u32>{50, 40}));
                }
                else
                {
                    EXPECT_TRUE(scores == (std::vector<u32>{50, 40}) ||
                                scores == (std::vector<u32>{70, 50, 40}))
                        << scores.size() << " entries";
                }
                // The next save starts from whatever the last one left and leaves one whole file.
                ASSERT_NE(reread.Add(Entry(60, 5)), nullptr);
                expected = Scores(reread);
            }
            HallOfFame after(restarted->Root(), "Test");
            EXPECT_EQ(Scores(after), expected);
            EXPECT_EQ(restarted->Root()->FileCount(), 1);
            // If a save ever needed 50 steps the loop would run on, so this bounds it.
            ASSERT_LT(at, 50u) << "the save never finished";
        }
    }
}

// The victory still ranks for the running program (the main screen shows it); the failed save is
// reported, and the next save that goes through writes the entry with the others.
TEST_F(HallOfFameTest, AResultThatCannotBeWrittenIsReportedAndKeptForTheNextSave)
{
    {
        ReadOnlyFileSystem readOnly;
        {
            HallOfFame hall(readOnly.Root(), "Test");
            // The entry ranks even though the read-only file system refuses the write.
            ScoreEntry* kept = hall.Add(Entry(60, 5));
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(hall.SaveFailed());
            EXPECT_EQ(Scores(hall), (std::vector<u32>{60}));
        }
        HallOfFame reread(readOnly.Root(), "Test");
        // Nothing reached the read-only storage, so a new hall over it starts empty.
        EXPECT_TRUE(reread.IsEmpty());
    }
    {
        HallOfFame nowhere(nullptr, "Test");
        // With no storage folder, Add still ranks the entry and reports the save as failed.
        EXPECT_NE(nowhere.Add(Entry(60, 5)), nullptr);
        EXPECT_TRUE(nowhere.SaveFailed());
    }
    {
        HallOfFame later(env.Storage(), "Test");
        EXPECT_NE(later.Add(Entry(50, 5)), nullptr);
        // On working storage the save goes through, so the failure flag stays clear.
        EXPECT_FALSE(later.SaveFailed());
        EXPECT_NE(later.Add(Entry(40, 5)), nullptr);
    }
    HallOfFame afterwards(env.Storage(), "Test");
    // The 60s went to the read-only and the null storage, so this folder holds only the two
    // results added here.
    EXPECT_EQ(Scores(afterwards), (std::vector<u32>{50, 40}));
}

} // namespace
