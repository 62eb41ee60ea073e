/*
 * Tests `HostFileSystem`, which scans a host folder into a `Directory`/`FileEntry` tree. The tests
 * cover how it sorts, leaves out links, opens files under native creation rules, and carries tree
 * operations such as rename, copy, move and delete through to the disk. The helpers turn a
 * `String` or `StringList` into text and read a whole entry, so results compare as strings.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/streams/IOStream.h"
#include "foundation/text/StringList.h"
#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
std::string Text(const String& text)
{
    // An empty `String` may have no text at all, and that reads as "".
    return text.CStr() ? text.CStr() : "";
}

// Each name is followed by a space, so an empty list gives "".
std::string Names(const StringList& list)
{
    std::string text;
    for (u16 i = 0; i < list.Count(); i++)
        text += Text(*list.At(i)) + " ";
    return text;
}

std::string ReadEntry(FileEntry* file)
{
    // A null entry or a failed open gives "", because the loop never runs.
    InStream* in = file ? file->OpenRead() : nullptr;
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
} // namespace

TEST(HostFileSystemTest, ScansTheFolderIntoASortedTree)
{
    TempFolder temp;
    temp.Write("b.txt", "bee");
    temp.Write("Z.txt", "zed");
    temp.Write("Data/World.dat", "world");
    std::filesystem::create_directories(temp.Path() / "Empty");

    HostFileSystem files(temp.Path().string().c_str());
    EXPECT_TRUE(files.IsComplete());
    Directory* root = files.Root();
    ASSERT_EQ(root->FileCount(), 2);
    // The order is by byte value, not case-insensitive, so "Z.txt" comes before "b.txt".
    EXPECT_EQ(Text(root->FileAt(0)->GetName()), "Z.txt");
    EXPECT_EQ(Text(root->FileAt(1)->GetName()), "b.txt");
    ASSERT_EQ(root->FolderCount(), 2);
    EXPECT_EQ(Text(root->FolderAt(0)->GetName()), "Data");
    // Empty folders are still part of the tree.
    EXPECT_EQ(Text(root->FolderAt(1)->GetName()), "Empty");
    FileEntry* world = root->FindFile("Data/World.dat", false);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Size(), 5u);
    EXPECT_EQ(ReadEntry(world), "world");
    String full;
    world->GetFullPath(full);
    EXPECT_EQ(Text(full), (temp.Path() / "Data" / "World.dat").string());
}

TEST(HostFileSystemTest, LinksAreLeftOutAndMarkTheTreeIncomplete)
{
    TempFolder temp;
    temp.Write("real.txt", "x");
    std::filesystem::create_symlink(temp.Path() / "real.txt", temp.Path() / "link.txt");
    std::filesystem::create_directory_symlink(temp.Path(), temp.Path() / "loop");
    HostFileSystem files(temp.Path().string().c_str());
    // Both the file link and the looping folder link are left out, and leaving them out marks the
    // scan incomplete.
    EXPECT_FALSE(files.IsComplete());
    EXPECT_EQ(files.Root()->FileCount(), 1);
    EXPECT_EQ(files.Root()->FolderCount(), 0);

    // A missing root folder still gives an empty root, not null, and the tree is marked
    // incomplete.
    HostFileSystem missing((temp / "missing").c_str());
    EXPECT_FALSE(missing.IsComplete());
    ASSERT_NE(missing.Root(), nullptr);
    EXPECT_EQ(missing.Root()->FileCount(), 0);
}

TEST(HostFileSystemTest, OpenModesFollowTheNativeRules)
{
    TempFolder temp;
    temp.Write("old.txt", "old");
    HostFileSystem files(temp.Path().string().c_str());
    const std::string missing = temp / "missing.txt";

    EXPECT_EQ(files.OpenRead(missing.c_str()), nullptr);
    // Without the create flag, opening for writing neither succeeds nor creates the file.
    EXPECT_EQ(files.OpenWrite(missing.c_str(), false), nullptr);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(files.OpenRead(temp.Path().string().c_str()), nullptr);

    OutStream* created = files.OpenWrite(missing.c_str(), true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Size(), 0u);
    delete created;
    EXPECT_TRUE(std::filesystem::exists(missing));

    // With false, the existing contents are kept. As the lines below show, true empties the file
    // and a missing file is created either way.
    IOStream* kept = files.OpenReadWrite((temp / "old.txt").c_str(), false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Size(), 3u);
    // A file open for reading and writing can be opened again for reading at the same time.
    InStream* reader = files.OpenRead((temp / "old.txt").c_str());
    ASSERT_NE(reader, nullptr);
    // With origin 2 the writer moves to the end, so "er" is appended and the second reader sees
    // "older". Origin 0 then counts from the start, and `Truncate` cuts the file at position 2.
    kept->Seek(0, 2);
    EXPECT_EQ(kept->Write("er", 2), 2u);
    char buffer[8] = {};
    EXPECT_EQ(reader->Read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "older");
    kept->Seek(2, 0);
    kept->Truncate();
    EXPECT_EQ(kept->Size(), 2u);
    delete reader;
    delete kept;

    IOStream* made = files.OpenReadWrite((temp / "made.txt").c_str(), false);
    ASSERT_NE(made, nullptr);
    delete made;
    EXPECT_TRUE(std::filesystem::exists(temp / "made.txt"));
    IOStream* emptied = files.OpenReadWrite((temp / "old.txt").c_str(), true);
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(emptied->Size(), 0u);
    delete emptied;
}

TEST(HostFileSystemTest, TreeOperationsReachTheHost)
{
    TempFolder temp;
    temp.Write("Data/World.dat", "world");
    temp.Write("Data/Sub/Deep.dat", "deep");
    temp.Write("top.txt", "top");
    HostFileSystem files(temp.Path().string().c_str());
    Directory* root = files.Root();

    ASSERT_TRUE(root->FindFile("top.txt", false)->Rename("renamed.txt"));
    EXPECT_EQ(TempFolder::Read(temp / "renamed.txt"), "top");
    // Moving never replaces an existing file.
    temp.Write("other.txt", "other");
    FileEntry* renamed = root->FindFile("renamed.txt", false);
    // The target already exists, so the move fails.
    EXPECT_FALSE(files.MoveFile((temp / "renamed.txt").c_str(), (temp / "other.txt").c_str()));
    EXPECT_EQ(TempFolder::Read(temp / "other.txt"), "other");

    // A nested path creates every missing level.
    Directory* made = root->CreateFolder("Saves/Slot");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "Saves" / "Slot"));
    FileEntry* copy = renamed->CopyTo(made, "Copy.txt");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TempFolder::Read(temp / "Saves/Slot/Copy.txt"), "top");

    MemoryFileSystem memory;
    FileEntry* fromMemory = memory.AddFile("m.bin", "memory", 6);
    // A null name keeps the source's name. Copying works from a memory file system into a host
    // folder.
    ASSERT_NE(fromMemory->CopyTo(made, nullptr), nullptr);
    EXPECT_EQ(TempFolder::Read(temp / "Saves/Slot/m.bin"), "memory");

    Directory* data = root->FindFolder("Data", false);
    // Renaming a folder carries its whole subtree. `Delete` then removes the renamed folder,
    // including its contents, from both the disk and the tree.
    ASSERT_TRUE(data->Rename("Info"));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "Info" / "Sub" / "Deep.dat"));
    ASSERT_TRUE(data->Delete());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Info"));
    EXPECT_EQ(root->FindFolder("Info", false), nullptr);
}

TEST(HostFileSystemTest, ListingsAreSorted)
{
    TempFolder temp;
    temp.Write("b.dat", "");
    temp.Write("a.dat", "");
    temp.Write("c.txt", "");
    temp.Write("Zeta/x", "");
    temp.Write("Alpha/x", "");
    HostFileSystem files(temp.Path().string().c_str());

    StringList out;
    files.ListFolders(out, temp.Path().string().c_str());
    EXPECT_EQ(Names(out), "Alpha Zeta ");
    // Each listing replaces the list's previous contents rather than adding to them.
    files.ListFiles(out, (temp / "*.dat").c_str());
    EXPECT_EQ(Names(out), "a.dat b.dat ");
    // A missing folder still lists "..".
    files.ListFolders(out, (temp / "missing").c_str());
    EXPECT_EQ(Names(out), ".. ");
    files.ListFiles(out, (temp / "missing/*").c_str());
    EXPECT_EQ(Names(out), "");
}

// Streams count in 32 bits: a file beyond 4 GB reads as the largest size, never as its low 32 bits
// (16 bytes here). The file is sparse and costs no disk.
TEST(HostFileSystemTest, AFileBeyondFourGigabytesKeepsItsSize)
{
    TempFolder temp;
    temp.Write("huge.bin", "");
    // Sets the size to 4294967312 bytes, which is 2^32 + 16.
    std::filesystem::resize_file(temp.Path() / "huge.bin", (1ull << 32) + 16);
    std::unique_ptr<HostFile> file(HostFile::Open((temp / "huge.bin").c_str(), HostFile::Mode::Read, false));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Size(), 0xFFFFFFFFu);
    EXPECT_EQ(file->FullSize(), (1ull << 32) + 16);
}
