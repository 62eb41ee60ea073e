/*
 * Runs the built idx tool as a separate process against a scratch folder and checks what it prints
 * and writes. One test builds a container, which is a header file and a data file, from a sample
 * tree. It then lists and extracts it, opens it directly through IdxFileSystem, and changes it
 * with put and delete. The second test passes bad invocations to ExpectRefusals and checks that a
 * crafted header cannot write outside the target. The third checks that the tool refuses block
 * counts over a container's limit and suggests a block size that would fit.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/IdxFileSystem.h"
#include "platform/host/files/HostFile.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Every call goes through RunTool with the executable path from the MARCHFEUD_IDX_TOOL macro, so
// the tests exercise the tool exactly as a user would run it.
ToolOutcome RunIdx(const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    return RunTool(MARCHFEUD_IDX_TOOL, scratch, arguments);
}

// Files at two levels, one spanning several blocks of 64, an empty file and an empty folder.
void WriteSampleTree(const TempFolder& temp, const std::string& folder)
{
    // Big.dat is 300 bytes cycling through 'a' to 'z'. With --block-size 64 it takes five blocks:
    // four full ones of 64 and a last one of 44.
    std::string big;
    for (int i = 0; i < 300; i++)
        big += static_cast<char>('a' + i % 26);
    temp.Write(folder + "/a.txt", "alpha");
    temp.Write(folder + "/Data/Big.dat", big);
    temp.Write(folder + "/Data/Sub/Empty", "");
    // EmptyFolder has no file to write, so it is created on its own; the listing in the first test
    // expects the container to keep it.
    std::filesystem::create_directories(temp.Path() / folder / "EmptyFolder");
}
} // namespace

TEST(IdxToolTest, CreateListExtractPutAndDelete)
{
    TempFolder temp;
    WriteSampleTree(temp, "tree");
    const std::string header = temp / "c.hdr";
    const std::string data = temp / "c.dat";
    // The block size given here is read back later by opening the container directly, so the
    // option is shown to reach the header.
    ToolOutcome create = RunIdx(temp, {"create", header, data, temp / "tree", "--block-size", "64"});
    ASSERT_EQ(create.exitCode, 0) << create.error;
    EXPECT_EQ(create.error, "");

    ToolOutcome list = RunIdx(temp, {"list", header, data});
    ASSERT_EQ(list.exitCode, 0) << list.error;
    // Folders appear with a trailing slash and no size, and each file is followed by a tab and its
    // size in bytes, so the empty file shows 0.
    EXPECT_EQ(list.out, "a.txt\t5\nData/\nData/Big.dat\t300\nData/Sub/\nData/Sub/Empty\t0\nEmptyFolder/\n");

    ToolOutcome extract = RunIdx(temp, {"extract", header, data, temp / "copy"});
    ASSERT_EQ(extract.exitCode, 0) << extract.error;
    // Describe renders a folder tree as text, so equal strings mean the extracted copy matches the
    // source in names, folders and contents.
    EXPECT_EQ(TempFolder::Describe(temp.Path() / "copy"), TempFolder::Describe(temp.Path() / "tree"));

    {
        // The enclosing block ends the IdxFileSystem and the two HostFile handles before the tool
        // is run again to change the same container.
        IdxFileSystem idx(HostFile::Open(header.c_str(), HostFile::Mode::Read, false),
                          HostFile::Open(data.c_str(), HostFile::Mode::Read, false));
        ASSERT_NE(idx.Root(), nullptr);
        EXPECT_EQ(idx.BlockSize(), 64u);
    }

    // A new file in a new folder, a replaced file, then removals of a file and a folder.
    temp.Write("new.txt", "news");
    temp.Write("short.txt", "s");
    // The folder Fresh does not exist in the container yet, so this put must create it along the
    // path.
    ASSERT_EQ(RunIdx(temp, {"put", header, data, "Fresh/new.txt", temp / "new.txt"}).exitCode, 0);
    // The path with a leading slash names the same Data/Big.dat. The 300-byte file is replaced by
    // a 1-byte one, which the next listing shows as size 1.
    ASSERT_EQ(RunIdx(temp, {"put", header, data, "/Data/Big.dat", temp / "short.txt"}).exitCode, 0);
    ASSERT_EQ(RunIdx(temp, {"delete", header, data, "a.txt"}).exitCode, 0);
    // Deleting the folder Data/Sub also removes the empty file inside it, and neither appears in
    // the listing that follows.
    ASSERT_EQ(RunIdx(temp, {"delete", header, data, "Data/Sub"}).exitCode, 0);
    list = RunIdx(temp, {"list", header, data});
    EXPECT_EQ(list.out, "Data/\nData/Big.dat\t1\nEmptyFolder/\nFresh/\nFresh/new.txt\t4\n");
    ASSERT_EQ(RunIdx(temp, {"extract", header, data, temp / "after"}).exitCode, 0);
    EXPECT_EQ(TempFolder::Describe(temp.Path() / "after"),
              "Data/\nData/Big.dat=s\nEmptyFolder/\nFresh/\nFresh/new.txt=news\n");
}

TEST(IdxToolTest, ErrorsGiveOneLineAndLeaveNothingBehind)
{
    TempFolder temp;
    WriteSampleTree(temp, "tree");
    const std::string header = temp / "c.hdr";
    const std::string data = temp / "c.dat";
    ASSERT_EQ(RunIdx(temp, {"create", header, data, temp / "tree"}).exitCode, 0);
    // text.hdr is not a container at all, and cut.hdr is a valid header missing its last byte, so
    // both test rejection of damaged headers.
    temp.Write("text.hdr", "this is no container at all");
    std::string good = TempFolder::Read(header);
    temp.Write("cut.hdr", good.substr(0, good.size() - 1));
    // The folder full already holds a file, so extracting into it must be refused rather than
    // mixed with existing contents.
    temp.Write("full/keep.txt", "keep");
    temp.Write("file.txt", "x");
    // A container whose folder is named ".." would write outside the target.
    std::string escape = std::string("LumIDX\0Rev0\0", 12) + "\x01" + std::string("\x03\0..\0", 5) + "\x02" +
                         std::string("\x05\0evil\0", 7) + std::string("\x01\0\0\0\0\0", 6) +
                         std::string(1, '\0') + std::string(1, '\0') +
                         std::string("\x10\0\x01\0\xff\xff\xff\xff", 8);
    temp.Write("escape.hdr", escape);

    // ExpectRefusals runs the tool once per entry, with the label naming the case and the list
    // holding its arguments.
    ExpectRefusals(
        MARCHFEUD_IDX_TOOL, temp,
        {
            {"no command", {}},
            {"unknown command", {"pack", header, data}},
            {"create without a folder", {"create", temp / "x.hdr", temp / "x.dat"}},
            {"create of a missing folder", {"create", temp / "x.hdr", temp / "x.dat", temp / "missing"}},
            {"create into a missing folder", {"create", temp / "no/x.hdr", temp / "x.dat", temp / "tree"}},
            {"block size 0", {"create", temp / "x.hdr", temp / "x.dat", temp / "tree", "--block-size", "0"}},
            {"block size too large",
             {"create", temp / "x.hdr", temp / "x.dat", temp / "tree", "--block-size", "65536"}},
            {"block size without value",
             {"create", temp / "x.hdr", temp / "x.dat", temp / "tree", "--block-size"}},
            {"list of a missing header", {"list", temp / "missing.hdr", data}},
            {"list of a missing data file", {"list", header, temp / "missing.dat"}},
            {"list of a text file", {"list", temp / "text.hdr", data}},
            {"list of a cut header", {"list", temp / "cut.hdr", data}},
            {"extract into a folder with contents", {"extract", header, data, temp / "full"}},
            {"extract of an escaping name", {"extract", temp / "escape.hdr", data, temp / "out"}},
            {"put of a missing file", {"put", header, data, "x", temp / "missing.txt"}},
            {"put over a folder", {"put", header, data, "Data", temp / "file.txt"}},
            {"put to a path with ..", {"put", header, data, "Data/../x", temp / "file.txt"}},
            {"put to an empty path", {"put", header, data, "", temp / "file.txt"}},
            {"put into a damaged container", {"put", temp / "cut.hdr", data, "x", temp / "file.txt"}},
            {"delete of a missing path", {"delete", header, data, "nothing"}},
            {"delete of the root", {"delete", header, data, "/"}},
        });
    // The refused extract of escape.hdr must not have created anything beside the scratch folder,
    // which is where a name under ".." would land.
    EXPECT_FALSE(std::filesystem::exists(temp.Path().parent_path() / "evil"));
}

// A tree that needs more blocks than a container holds is refused with the reason and the block
// size that would take it.
TEST(IdxToolTest, TooManyBlocksNameTheBlockSizeThatFits)
{
    TempFolder temp;
    // At block size 1 the 70000-byte file needs 70000 blocks, over the 65535 a container holds; at
    // block size 2 it needs 35000.
    temp.Write("tree/big.bin", std::string(70000, 'b'));
    const ToolOutcome tooSmall =
        RunIdx(temp, {"create", temp / "c.hdr", temp / "c.dat", temp / "tree", "--block-size", "1"});
    EXPECT_EQ(tooSmall.exitCode, 1);
    EXPECT_TRUE(IsOneLine(tooSmall.error)) << tooSmall.error;
    EXPECT_NE(tooSmall.error.find("70000 blocks of 1 bytes, more than the 65535 a container holds"),
              std::string::npos)
        << tooSmall.error;
    // The suggested size is the smallest that fits: 70000 divided by 65535, rounded up, gives 2.
    EXPECT_NE(tooSmall.error.find("--block-size 2 would fit"), std::string::npos) << tooSmall.error;
    ASSERT_EQ(
        RunIdx(temp, {"create", temp / "c.hdr", temp / "c.dat", temp / "tree", "--block-size", "2"}).exitCode,
        0);

    // Putting one more such file into the container passes the limit too.
    temp.Write("more.bin", std::string(70000, 'm'));
    const ToolOutcome put =
        RunIdx(temp, {"put", temp / "c.hdr", temp / "c.dat", "more.bin", temp / "more.bin"});
    EXPECT_EQ(put.exitCode, 1);
    // Two 70000-byte files need 140000 bytes. That is 70000 blocks at size 2, still too many, but
    // 46667 blocks at size 3, so the error names 3.
    EXPECT_NE(put.error.find("--block-size 3 would fit"), std::string::npos) << put.error;
    // Replacing the big file with one as big fits.
    EXPECT_EQ(RunIdx(temp, {"put", temp / "c.hdr", temp / "c.dat", "big.bin", temp / "more.bin"}).exitCode,
              0);
}
