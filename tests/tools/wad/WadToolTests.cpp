#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/MemoryStream.h"
#include "platform/host/files/HostFile.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tools/common/WadWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Outcome = ToolOutcome;

Outcome RunWad(const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    return RunTool(MARCHFEUD_WAD_TOOL, scratch, arguments);
}

// The sample tree: files at two levels, an empty file and an empty folder.
void WriteSampleTree(const TempFolder& temp, const std::string& folder)
{
    temp.Write(folder + "/a.txt", "alpha");
    temp.Write(folder + "/Data/Strings.dat", "strings");
    temp.Write(folder + "/Data/Sub/Empty", "");
    std::filesystem::create_directories(temp.Path() / folder / "EmptyFolder");
}
} // namespace

TEST(WadToolTest, PackListAndExtractRoundTrip)
{
    TempFolder temp;
    WriteSampleTree(temp, "tree");
    Outcome pack = RunWad(temp, {"pack", temp / "out.wad", temp / "tree", "--priority", "3", "--time", "7"});
    ASSERT_EQ(pack.exitCode, 0) << pack.error;
    EXPECT_EQ(pack.error, "");

    Outcome list = RunWad(temp, {"list", temp / "out.wad"});
    ASSERT_EQ(list.exitCode, 0) << list.error;
    EXPECT_EQ(list.out, "a.txt\t5\nData/\nData/Strings.dat\t7\nData/Sub/\nData/Sub/Empty\t0\nEmptyFolder/\n");

    Outcome extract = RunWad(temp, {"extract", temp / "out.wad", temp / "copy"});
    ASSERT_EQ(extract.exitCode, 0) << extract.error;
    EXPECT_EQ(TempFolder::Describe(temp.Path() / "copy"), TempFolder::Describe(temp.Path() / "tree"));

    // The archive carries the priority and the time the packer was given.
    WadFileSystem wad(HostFile::Open((temp / "out.wad").c_str(), HostFile::Mode::Read, false));
    ASSERT_NE(wad.Root(), nullptr);
    EXPECT_TRUE(wad.IsComplete());
    EXPECT_EQ(wad.Priority(), 3u);
    EXPECT_EQ(wad.Root()->FindFile("Data/Strings.dat", false)->Time(), 7u);

    // The same input gives the same bytes; the defaults are priority 0 and time 0.
    ASSERT_EQ(
        RunWad(temp, {"pack", temp / "again.wad", temp / "tree", "--time", "7", "--priority", "3"}).exitCode,
        0);
    EXPECT_EQ(TempFolder::Read(temp / "again.wad"), TempFolder::Read(temp / "out.wad"));
    ASSERT_EQ(RunWad(temp, {"pack", temp / "plain.wad", temp / "tree"}).exitCode, 0);
    WadFileSystem plain(HostFile::Open((temp / "plain.wad").c_str(), HostFile::Mode::Read, false));
    EXPECT_EQ(plain.Priority(), 0u);
    EXPECT_EQ(plain.Root()->FindFile("a.txt", false)->Time(), 0u);

    // Extracting into an existing empty folder is allowed.
    std::filesystem::create_directories(temp.Path() / "emptyTarget");
    ASSERT_EQ(RunWad(temp, {"extract", temp / "out.wad", temp / "emptyTarget"}).exitCode, 0);
    EXPECT_EQ(TempFolder::Describe(temp.Path() / "emptyTarget"), TempFolder::Describe(temp.Path() / "tree"));
}

TEST(WadToolTest, ErrorsGiveOneLineAndLeaveNothingBehind)
{
    TempFolder temp;
    WriteSampleTree(temp, "tree");
    ASSERT_EQ(RunWad(temp, {"pack", temp / "good.wad", temp / "tree"}).exitCode, 0);
    std::string good = TempFolder::Read(temp / "good.wad");
    temp.Write("cut.wad", good.substr(0, good.size() - 3));
    temp.Write("text.wad", "this is no archive at all");
    temp.Write("full/keep.txt", "keep");
    temp.Write("linked/real.txt", "real");
    std::filesystem::create_symlink("/etc/passwd", temp.Path() / "linked" / "outside");
    // An archive whose folder is named ".." would write outside the target.
    std::string escape = std::string("LumWAD\0Rev2\0", 12) + std::string(4, '\0') + "\x01" +
                         std::string("\x03\0..\0", 5) + "\x02" + std::string("\x05\0evil\0", 7) +
                         std::string("\x01\0\0\0\0\0\0\0", 8) + "x" + std::string(2, '\0');
    temp.Write("escape.wad", escape);

    ExpectRefusals(
        MARCHFEUD_WAD_TOOL, temp,
        {
            {"no command", {}},
            {"unknown command", {"unpack", temp / "good.wad"}},
            {"pack without a folder", {"pack", temp / "x.wad"}},
            {"pack of a missing folder", {"pack", temp / "x.wad", temp / "missing"}},
            {"pack of a file", {"pack", temp / "x.wad", temp / "good.wad"}},
            {"pack into a missing folder", {"pack", temp / "no/x.wad", temp / "tree"}},
            {"pack with a link in the tree", {"pack", temp / "x.wad", temp / "linked"}},
            {"priority that is no number", {"pack", temp / "x.wad", temp / "tree", "--priority", "high"}},
            {"priority beyond 32 bits", {"pack", temp / "x.wad", temp / "tree", "--priority", "4294967296"}},
            {"negative time", {"pack", temp / "x.wad", temp / "tree", "--time", "-1"}},
            {"option without value", {"pack", temp / "x.wad", temp / "tree", "--time"}},
            {"unknown option", {"pack", temp / "x.wad", temp / "tree", "--level", "9"}},
            {"list of a missing file", {"list", temp / "missing.wad"}},
            {"list of a text file", {"list", temp / "text.wad"}},
            {"list of a truncated archive", {"list", temp / "cut.wad"}},
            {"extract of a truncated archive", {"extract", temp / "cut.wad", temp / "out"}},
            {"extract of a text file", {"extract", temp / "text.wad", temp / "out"}},
            {"extract into a folder with contents", {"extract", temp / "good.wad", temp / "full"}},
            {"extract of an escaping name", {"extract", temp / "escape.wad", temp / "out"}},
        });
    EXPECT_FALSE(std::filesystem::exists(temp.Path().parent_path() / "evil"));
}

// Sizes are counted before anything is written, so a tree the reader could not mount is refused
// with its reason instead of making gigabytes of archive that no reader accepts.
TEST(WadToolTest, PackRefusesAnArchiveLargerThanTheReaderTakes)
{
    MemoryFileSystem files;
    files.AddFile("Data/a.txt", "alpha", 5);
    files.AddFile("b", "", 0);
    MemoryStream written;
    WadWriter writer(written, 0, 0);
    ASSERT_TRUE(writer.Write(*files.Root()));
    EXPECT_EQ(WadWriter::ArchiveSize(*files.Root()), written.Size()) << "the count is the archive's size";

    // Entries in the tree alone (no bytes behind them), as big as the reader's limit allows.
    u64 room = WadFileSystem::LargestArchive - WadWriter::ArchiveSize(*files.Root()) - (1 + 2 + 4 + 8);
    ASSERT_NE(files.Root()->CreateFile("big", static_cast<u32>(room)), nullptr);
    EXPECT_EQ(WadWriter::ArchiveSize(*files.Root()), WadFileSystem::LargestArchive);
    ASSERT_NE(files.Root()->CreateFile("c", 1), nullptr);
    MemoryStream refused;
    WadWriter tooLarge(refused, 0, 0);
    EXPECT_FALSE(tooLarge.Write(*files.Root()));
    EXPECT_EQ(refused.Size(), 0u) << "nothing is written";
    EXPECT_NE(tooLarge.Error().find("at most 2147483647 bytes"), std::string::npos) << tooLarge.Error();

    // The tool says so and leaves no archive; the file is sparse, so the test costs no disk.
    TempFolder temp;
    temp.Write("tree/small.txt", "small");
    std::filesystem::resize_file(temp.Path() / "tree" / "small.txt", 0x80000000ull);
    Outcome pack = RunWad(temp, {"pack", temp / "out.wad", temp / "tree"});
    EXPECT_NE(pack.exitCode, 0);
    EXPECT_TRUE(IsOneLine(pack.error)) << pack.error;
    EXPECT_NE(pack.error.find("at most 2147483647 bytes"), std::string::npos) << pack.error;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"tree"});
}

// A host file beyond 4 GB must not pass for the archive its low 32 bits of size would describe.
TEST(WadToolTest, ListRefusesAFileLargerThanAnArchiveCanBe)
{
    TempFolder temp;
    temp.Write("tree/a.txt", "alpha");
    ASSERT_EQ(RunWad(temp, {"pack", temp / "good.wad", temp / "tree"}).exitCode, 0);
    const u64 archive = std::filesystem::file_size(temp.Path() / "good.wad");
    std::filesystem::resize_file(temp.Path() / "good.wad", (1ull << 32) + archive);
    Outcome list = RunWad(temp, {"list", temp / "good.wad"});
    EXPECT_NE(list.exitCode, 0);
    EXPECT_EQ(list.out, "");
    EXPECT_NE(list.error.find("larger than an archive can be"), std::string::npos) << list.error;
}

// Opening a FIFO for reading waits for a writer: the tool must refuse it without opening it. Should
// it wait all the same, the writer below lets it go on, so that the test fails instead of hanging.
TEST(WadToolTest, ListRefusesAFifoWithoutWaitingForIt)
{
    TempFolder temp;
    const std::string fifo = temp / "pipe.wad";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> finished{false};
    std::thread writer(
        [&]
        {
            while (!finished)
            {
                int end = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (end >= 0)
                {
                    close(end);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    Outcome list = RunWad(temp, {"list", fifo});
    finished = true;
    writer.join();
    EXPECT_NE(list.exitCode, 0);
    EXPECT_NE(list.error.find("is not a regular file"), std::string::npos) << list.error;
    EXPECT_EQ(HostFile::Open(fifo.c_str(), HostFile::Mode::Read, false), nullptr);
}
