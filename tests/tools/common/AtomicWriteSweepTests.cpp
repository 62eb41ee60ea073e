#include "foundation/files/AtomicFile.h"
#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/streams/OutStream.h"
#include "platform/host/RegistryFile.h"
#include "tests/foundation/support/FaultyFileSystem.h"
#include "tests/world/support/SessionWorld.h"
#include "tools/common/WadWriter.h"
#include "world/session/HallOfFame.h"
#include "world/session/ScoreEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

// One writer of a file that must never be left half-written: Write makes the file's first or
// second version in the folder and tells whether it says it succeeded.
struct Writer
{
    const char* what;
    const char* name;
    std::function<bool(Directory& folder, bool second)> write;
};

std::string TextOf(const MemoryFileSystem& files, const char* name)
{
    std::string path = std::string("/") + name;
    const u8* data = nullptr;
    u32 size = 0;
    if (!files.Contents(path.c_str(), data, size))
        return "<none>";
    return std::string(reinterpret_cast<const char*>(data), size);
}

class AtomicWriteSweep : public ::testing::Test
{
protected:
    // Writes the first version, then the second one with a fault at each call in turn, first as a
    // failure of that call alone and then as a crash there, until a write goes through untouched.
    void Sweep(const Writer& writer)
    {
        SCOPED_TRACE(writer.what);
        MemoryFileSystem clean;
        ASSERT_TRUE(writer.write(*clean.Root(), false));
        const std::string first = TextOf(clean, writer.name);
        ASSERT_TRUE(writer.write(*clean.Root(), true));
        const std::string second = TextOf(clean, writer.name);
        ASSERT_NE(first, second);

        for (FaultyFileSystem::Fault fault :
             {FaultyFileSystem::Fault::Failure, FaultyFileSystem::Fault::Crash})
            for (u32 at = 1;; ++at)
            {
                SCOPED_TRACE(std::string(fault == FaultyFileSystem::Fault::Crash ? "crash" : "failure") +
                             " at call " + std::to_string(at));
                FaultyFileSystem files;
                ASSERT_TRUE(writer.write(*files.Root(), false));
                files.Arm(fault, at);
                bool written = writer.write(*files.Root(), true);
                files.Disarm();

                // What a restarted program reads: the folder settled, then the file.
                std::unique_ptr<MemoryFileSystem> restarted = files.Restarted();
                (void)AtomicFile::Settle(*restarted->Root(), writer.name);
                const std::string found = TextOf(*restarted, writer.name);
                if (!files.Triggered())
                {
                    // Every call of the write has been tried: it went through whole.
                    EXPECT_TRUE(written);
                    EXPECT_EQ(found, second);
                    EXPECT_EQ(restarted->Root()->FileCount(), 1) << "only the file itself is left";
                    break;
                }
                if (fault == FaultyFileSystem::Fault::Failure)
                    EXPECT_EQ(found, written ? second : first) << "a failed write keeps the old file";
                else
                    EXPECT_TRUE(found == first || found == second) << "a mix of " << found.size() << " bytes";
                EXPECT_LE(restarted->Root()->FileCount(), 1);
                ASSERT_LT(at, 100u) << "the write never finished";
            }
    }

    SessionWorld env;
};

TEST_F(AtomicWriteSweep, EveryWriterLeavesTheOldFileOrTheNewOneWhateverCallFails)
{
    Writer hallOfFame{"hall of fame", "Test.hsc",
                      [this](Directory& folder, bool second)
                      {
                          HallOfFame hall(&folder, "Test");
                          u32 score = second ? 70 : 50;
                          ScoreEntry* entry =
                              new ScoreEntry(env.world().FindCharacter("North.Anna"),
                                             env.world().FindDifficulty("Easy"), env.GridMap(), score, 3);
                          return hall.Add(entry) != nullptr && !hall.SaveFailed();
                      }};

    Writer registry{"registry file", "registry",
                    [](Directory& folder, bool second)
                    {
                        RegistryFile file;
                        const BYTE value[4] = {BYTE(second ? 2 : 1), 0, 0, 0};
                        return file.Set("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud", "Music", 4, value,
                                        sizeof value) &&
                               (!second || file.Set("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud",
                                                    "Sound", 1, value, sizeof value)) &&
                               file.SaveTo(folder, "registry");
                    }};

    // The archive tool's writer: an archive of a small tree, written through the side file.
    Writer archive{"archive tool", "Game.wad",
                   [](Directory& folder, bool second)
                   {
                       MemoryFileSystem source;
                       const std::string text = second ? "second version, longer" : "first";
                       source.AddFile("Data/Strings.dat", text.data(), u32(text.size()));
                       AtomicFile file(folder, "Game.wad");
                       OutStream* out = file.Stream();
                       if (!out)
                           return false;
                       WadWriter wad(*out, 1, 0);
                       return wad.Write(*source.Root()) && file.Commit();
                   }};

    for (const Writer& writer : {hallOfFame, registry, archive})
        Sweep(writer);
}

// What each combination of the three names means to a reader, as an interrupted write leaves them.
TEST(AtomicFileSettle, TakesTheFileAFinishedWriteWouldHaveLeft)
{
    struct Case
    {
        const char* file;
        const char* side;
        const char* old;
        const char* found;
    };
    const Case cases[] = {
        {"new", "partial", nullptr, "new"},     // the write of the side file stopped
        {"old", "new", nullptr, "old"},         // stopped before the first move
        {nullptr, "new", "old", "new"},         // stopped between the two moves
        {"new", nullptr, "old", "new"},         // stopped before the old file went
        {nullptr, nullptr, "old", "old"},       // the move back after a failed move
        {nullptr, "partial", nullptr, nullptr}, // a first write that stopped early
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        MemoryFileSystem files;
        for (auto [name, text] :
             {std::pair{"F", c.file}, std::pair{"F.new", c.side}, std::pair{"F.old", c.old}})
            if (text)
                files.AddFile(name, text, u32(std::strlen(text)));
        FileEntry* found = AtomicFile::Settle(*files.Root(), "F");
        EXPECT_EQ(TextOf(files, "F"), c.found ? c.found : "<none>") << files.Root()->FileCount();
        EXPECT_EQ(found != nullptr, c.found != nullptr);
        EXPECT_EQ(files.Root()->FileCount(), c.found ? 1 : 0);
    }
}

} // namespace
