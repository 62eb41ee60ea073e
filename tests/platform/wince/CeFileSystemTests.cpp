/*
 * Tests the Windows CE file system layer against a real temporary folder on the host: how the
 * folder tree is scanned (order, depth limit, which names survive), how files open in each mode,
 * that write failures reach the stream, how listings are built, and that renames, folder creation
 * and deletions through the tree change the disk. Open and list calls take native backslash paths
 * from Native, while tree lookups take relative forward-slash names. Small helpers flatten lists
 * and trees into strings so each result is checked in one comparison.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/IOStream.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeDirectory.h"
#include "platform/wince/CeFile.h"
#include "platform/wince/CeFileSystem.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
std::string Names(const StringList& list)
{
    // Every name is followed by a space, so an empty list gives an empty string.
    std::string text;
    for (const String* name : list)
        text += std::string(name->CStr()) + " ";
    return text;
}

// The tree as "folder/" and "file=size" entries in tree order.
std::string Describe(const Directory& folder)
{
    std::string text;
    // Folders come before files at each level, a folder's contents in braces: Data holding Sub and
    // Strings.dat gives Data/{Sub/{Deep.dat=0 } Strings.dat=5 } .
    for (u16 i = 0; i < folder.FolderCount(); ++i)
        text +=
            std::string(folder.FolderAt(i)->GetName().CStr()) + "/{" + Describe(*folder.FolderAt(i)) + "} ";
    for (u16 i = 0; i < folder.FileCount(); ++i)
        text +=
            std::string(folder.FileAt(i)->GetName()) + "=" + std::to_string(folder.FileAt(i)->Size()) + " ";
    return text;
}

std::string ReadAll(InStream* in)
{
    std::string text;
    char buffer[64];
    while (in)
    {
        u32 got = in->Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        text.append(buffer, got);
    }
    delete in;
    return text;
}

class CeFileSystemTest : public HeadlessHost
{
protected:
    // The native path of a name in the temporary folder, as the device writes it.
    std::string Native(const std::string& name) const
    {
        // Every slash is turned, including those in the temporary folder's own path.
        std::string path = temp / name;
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }

    TempFolder temp;
};
} // namespace

TEST_F(CeFileSystemTest, TheTreeIsReadSortedWithoutDotEntries)
{
    temp.Write("b.dat", "bb");
    temp.Write("A.wad", "a");
    temp.Write("Data/Strings.dat", "12345");
    temp.Write("Data/Sub/Deep.dat", "");
    std::filesystem::create_directory(temp.Path() / "Empty");
    temp.Write("Caf\xc3\xa9.sav", "1");
    temp.Write("\xe2\x82\xac.sav", "1");
    CeFileSystem files(temp.Path().c_str());
    ASSERT_NE(files.Root(), nullptr);
    EXPECT_EQ(files.Separator(), '\\');
    // Folders come first, then files, each sorted without regard to case (A.wad, then the name
    // starting with C, then b.dat); the empty folder is kept, and of the two files whose names
    // hold multibyte UTF-8 characters only the first is listed, under its single-byte form.
    EXPECT_EQ(Describe(*files.Root()),
              "Data/{Sub/{Deep.dat=0 } Strings.dat=5 } Empty/{} A.wad=1 Caf\xe9.sav=1 b.dat=2 ");
    // Tree lookups accept forward slashes even though the separator is a backslash.
    FileEntry* strings = files.Root()->FindFile("Data/Strings.dat", false);
    ASSERT_NE(strings, nullptr);
    String path;
    strings->GetFullPath(path);
    EXPECT_EQ(std::string(path.CStr()), Native("Data/Strings.dat"));
    EXPECT_EQ(ReadAll(strings->OpenRead()), "12345");
}

TEST_F(CeFileSystemTest, TheScanStopsAtTheDeepestFolderTheFrameworkTakes)
{
    std::string path;
    // Five levels more than the framework takes; following the first subfolder down from the root
    // counts how many were kept.
    for (int level = 0; level < Directory::MaxDepth + 5; ++level)
        path += "d/";
    std::filesystem::create_directories(temp.Path() / path);
    CeFileSystem files(temp.Path().c_str());
    int depth = 0;
    for (const Directory* folder = files.Root(); folder->FolderCount() > 0; folder = folder->FolderAt(0))
        ++depth;
    EXPECT_EQ(depth, Directory::MaxDepth);
}

TEST_F(CeFileSystemTest, OpeningFollowsTheModes)
{
    temp.Write("kept", "old");
    CeFileSystem files(temp.Path().c_str());
    // Without the create flag, opening a missing file for writing fails, sets a last error and
    // creates nothing.
    EXPECT_EQ(files.OpenWrite(Native("missing").c_str(), false), nullptr);
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
    delete files.OpenWrite(Native("made").c_str(), true);
    EXPECT_EQ(TempFolder::Read(temp / "made"), "");
    IOStream* both = files.OpenReadWrite(Native("kept").c_str(), false);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Size(), 3u);
    // A file open for reading and writing opens again for reading.
    EXPECT_EQ(ReadAll(files.OpenRead(Native("kept").c_str())), "old");
    // Appending moves the position to 5; truncating at 1 leaves just the first byte.
    both->Seek(0, Stream::FromEnd);
    EXPECT_EQ(both->Write("er", 2), 2u);
    EXPECT_EQ(both->Tell(), 5u);
    both->Seek(1, Stream::FromStart);
    both->Truncate();
    // An origin value that is none of the named ones leaves the position where it was.
    both->Seek(0, 7);
    EXPECT_EQ(both->Tell(), 1u);
    delete both;
    EXPECT_EQ(TempFolder::Read(temp / "kept"), "o");
    // Read-write opening creates a missing file even without the create flag, unlike OpenWrite.
    delete files.OpenReadWrite(Native("new").c_str(), false);
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "new"));
    EXPECT_EQ(files.OpenRead(Native("absent").c_str()), nullptr);
    // IsFailed gives the system error code rather than a plain flag.
    CeFile failed(Native("absent").c_str(), CeFile::ReadMode, false);
    EXPECT_EQ(failed.IsFailed(), ERROR_FILE_NOT_FOUND);
}

TEST_F(CeFileSystemTest, AFullDiskFailsTheWrite)
{
    CeFileSystem files(temp.Path().c_str());
    OutStream* out = files.OpenWrite(Native("save").c_str(), true);
    ASSERT_NE(out, nullptr);
    // With the host set to fail writes after 4, the 8-byte write returns false and the stream
    // keeps the failure state.
    host.FailWritesAfter(4);
    EXPECT_FALSE(out->WriteBytes("12345678", 8));
    EXPECT_TRUE(out->WriteFailed());
    delete out;
}

TEST_F(CeFileSystemTest, ListingsAddOneBackslashAndAreSorted)
{
    temp.Write("Maps/b/x", "");
    temp.Write("Maps/A/x", "");
    temp.Write("Maps/file.dat", "");
    temp.Write("Maps/z.wad", "");
    temp.Write("Maps/a.WAD", "");
    CeFileSystem files(temp.Path().c_str());
    StringList out;
    files.ListFolders(out, Native("Maps").c_str());
    // Folder listings start with the dot entries and sort the rest without regard to case; each
    // call replaces the list's contents.
    EXPECT_EQ(Names(out), ". .. A b ");
    // A trailing backslash is not doubled: the result is the same.
    files.ListFolders(out, (Native("Maps") + "\\").c_str());
    EXPECT_EQ(Names(out), ". .. A b ");
    files.ListFolders(out, Native("Missing").c_str());
    // A folder that does not exist still lists the parent entry.
    EXPECT_EQ(Names(out), ".. ");
    files.ListFiles(out, (Native("Maps") + "\\*.wad").c_str());
    // The pattern matches without regard to case, so a.WAD is found by *.wad.
    EXPECT_EQ(Names(out), "a.WAD z.wad ");
    files.ListFiles(out, (Native("Maps") + "\\*.bmp").c_str());
    EXPECT_EQ(Names(out), "");
}

TEST_F(CeFileSystemTest, TreeOperationsReachTheDevice)
{
    temp.Write("game.sav", "current");
    temp.Write("game.swi", "parked");
    CeFileSystem files(temp.Path().c_str());
    FileEntry* parked = files.Root()->FindFile("game.swi", false);
    ASSERT_NE(parked, nullptr);
    // A parked game cannot take the name of the current one.
    EXPECT_FALSE(parked->Rename("game.sav"));
    EXPECT_EQ(TempFolder::Read(temp / "game.sav"), "current");
    EXPECT_TRUE(parked->Rename("game.tmp"));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "game.tmp"));
    // Both levels of the path are created on disk.
    Directory* saves = files.Root()->CreateFolder("Saves/Old");
    ASSERT_NE(saves, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "Saves/Old"));
    FileEntry* current = files.Root()->FindFile("game.sav", false);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->Delete());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "game.sav"));
    // Deleting a folder removes it together with the folder inside it.
    EXPECT_TRUE(files.Root()->FindFolder("Saves", false)->Delete());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Saves"));
}

TEST_F(CeFileSystemTest, AFolderThatCannotBeSearchedStaysEmpty)
{
    // The root exists even for a folder that cannot be searched, with no entries.
    CeFileSystem files((temp / "missing").c_str());
    ASSERT_NE(files.Root(), nullptr);
    EXPECT_EQ(files.Root()->FolderCount() + files.Root()->FileCount(), 0);
}
