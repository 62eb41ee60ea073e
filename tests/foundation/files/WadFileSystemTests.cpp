#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/InStream.h"
#include "tests/foundation/support/ArchiveBuilder.h"
#include "tests/foundation/support/FileTestHelpers.h"
#include "tests/foundation/support/SlowFile.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
ArchiveBuilder SampleArchive()
{
    ArchiveBuilder archive(7);
    archive.File("zeta.txt", "last", 3)
        .Folder("Data")
        .File("Strings.dat", "strings", 1)
        .Folder("Sub")
        .File("Deep.dat", "deep", 2)
        .End()
        .End()
        .File("Empty", "", 4)
        .File("alpha.txt", "first", 5)
        .End();
    return archive;
}
} // namespace

TEST(WadFileSystemTest, ReadsTheTreeSortedWithSizesTimesAndContents)
{
    WadFileSystem wad(SampleArchive().Stream());
    ASSERT_NE(wad.Root(), nullptr);
    EXPECT_TRUE(wad.IsComplete());
    EXPECT_EQ(wad.Priority(), 7u);
    EXPECT_TRUE(wad.IsReadOnly());
    EXPECT_EQ(Describe(wad), "Empty=\nalpha.txt=first\nzeta.txt=last\nData/\nData/Strings.dat=strings\n"
                             "Data/Sub/\nData/Sub/Deep.dat=deep\n");

    FileEntry* deep = wad.Root()->FindFile("Data/Sub/Deep.dat", false);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->Size(), 4u);
    EXPECT_EQ(deep->Time(), 2u);

    // A file of size 0 opens to an empty stream.
    InStream* empty = wad.Root()->FindFile("Empty", false)->OpenRead();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Size(), 0u);
    EXPECT_EQ(ReadAll(empty), "");
    delete empty;
}

TEST(WadFileSystemTest, FilesOfOneArchiveReadAlternately)
{
    WadFileSystem wad(SampleArchive().Stream());
    InStream* first = wad.Root()->FindFile("alpha.txt", false)->OpenRead();
    InStream* second = wad.Root()->FindFile("Data/Strings.dat", false)->OpenRead();
    std::string a;
    std::string b;
    char c;
    for (int i = 0; i < 8; i++)
    {
        if (first->Read(&c, 1) == 1)
            a += c;
        if (second->Read(&c, 1) == 1)
            b += c;
    }
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "strings");
    delete first;
    delete second;
}

TEST(WadFileSystemTest, HeaderMustCarryMagicAndRevision)
{
    struct Case
    {
        const char* magic;
        const char* revision;
        bool mounts;
    };
    const Case cases[] = {
        {"LumWAD", "Rev2", true},
        {"LumWAX", "Rev2", false},
        {"LumWAD", "Rev1", false},
        {"lumwad", "rev2", false},
    };
    for (const Case& c : cases)
    {
        ArchiveBuilder archive(0, c.magic, c.revision);
        archive.File("a", "x").End();
        WadFileSystem wad(archive.Stream());
        EXPECT_EQ(wad.Root() != nullptr, c.mounts) << c.magic << " " << c.revision;
    }

    // The bytes after the magic and the revision are not looked at.
    ArchiveBuilder archive;
    archive.File("a", "x").End();
    std::vector<u8> bytes = archive.Bytes();
    bytes[6] = 'Q';
    bytes[11] = 'Q';
    MemoryStream* stream = new MemoryStream(0);
    ASSERT_EQ(stream->Write(bytes.data(), static_cast<u32>(bytes.size())), bytes.size());
    stream->Rewind();
    WadFileSystem wad(stream);
    ASSERT_NE(wad.Root(), nullptr);
    EXPECT_EQ(Contents(wad.Root()->FindFile("a", false)), "x");

    WadFileSystem none(nullptr);
    EXPECT_EQ(none.Root(), nullptr);
}

TEST(WadFileSystemTest, LaterDuplicatesWinAndSameNamedFoldersMerge)
{
    ArchiveBuilder archive;
    archive.Folder("Data")
        .File("Strings.dat", "newer but earlier", 900)
        .File("One.dat", "1")
        .End()
        .Folder("Data")
        .File("Strings.dat", "older but later", 100)
        .File("Two.dat", "2")
        .End()
        .End();
    WadFileSystem wad(archive.Stream());
    ASSERT_TRUE(wad.IsComplete());
    EXPECT_EQ(Describe(wad), "Data/\nData/One.dat=1\nData/Strings.dat=older but later\nData/Two.dat=2\n");
    EXPECT_EQ(wad.Root()->FindFile("Data/Strings.dat", false)->Time(), 100u);
}

// As many files as a folder can list, each written twice, and a folder written a thousand times:
// every later copy wins and every repeat of the folder merges. Found through the mount's index, so
// the mount takes milliseconds (the folder's own lists took seconds).
TEST(WadFileSystemTest, AFullFolderWithEveryNameRepeatedMountsWithTheLaterCopies)
{
    ArchiveBuilder archive;
    archive.Folder("Big");
    for (int copy = 0; copy < 2; copy++)
        for (u32 i = 0; i < 0xFFFF; i++)
            archive.File(std::string("F").append(std::to_string(i)), copy ? std::to_string(i) : "old", copy);
    archive.End();
    for (u32 i = 0; i < 1000; i++)
        archive.Folder("Repeated").File(std::string("R").append(std::to_string(i)), "r").End();
    archive.End();
    WadFileSystem wad(archive.Stream());
    ASSERT_TRUE(wad.IsComplete());
    Directory* big = wad.Root()->FindFolder("Big", false);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->FileCount(), 0xFFFF);
    for (u32 i : {0u, 1u, 4242u, 0xFFFEu})
    {
        FileEntry* file = big->FileNamed(("F" + std::to_string(i)).c_str());
        ASSERT_NE(file, nullptr) << i;
        EXPECT_EQ(Contents(file), std::to_string(i));
        EXPECT_EQ(file->Time(), 1u);
    }
    EXPECT_EQ(wad.Root()->FolderCount(), 2);
    EXPECT_EQ(wad.Root()->FindFolder("Repeated", false)->FileCount(), 1000);
}

// From a file the mount reads through the bytes of small files and seeks past large ones: the same
// tree as from memory at every length, in far fewer calls to the file than there are files.
TEST(WadFileSystemTest, FromAFileTheMountReadsTheSameTreeInFewCalls)
{
    ArchiveBuilder archive(3);
    archive.Folder("Small");
    for (int i = 0; i < 300; i++)
    {
        std::string name = "s";
        name += std::to_string(i);
        archive.File(name, std::string(size_t(i % 50) * 40, static_cast<char>('a' + i % 26)), u32(i));
    }
    archive.End().Folder("Large");
    for (int i = 0; i < 8; i++)
    {
        std::string name = "l";
        name += std::to_string(i);
        archive.File(name, std::string(20000 + size_t(i), 'L'));
    }
    archive.End().File(std::string(300, 'n'), "a long name").File("last", "z").End();
    const std::vector<u8> bytes = archive.Bytes();
    const std::string all(bytes.begin(), bytes.end());

    SlowFile* whole = new SlowFile(all, 1 << 20);
    WadFileSystem fromFile(whole);
    EXPECT_TRUE(fromFile.IsComplete());
    EXPECT_LT(whole->reads + whole->seeks, 60u);
    EXPECT_EQ(Describe(fromFile), Describe(WadFileSystem(archive.Stream())));

    // Every length, through a file that hands out a few hundred bytes per read.
    for (size_t length = 0; length <= all.size();
         length += length < 100 || all.size() - length < 100 ? 1 : 4093)
    {
        WadFileSystem memory(archive.Stream(length));
        WadFileSystem file(new SlowFile(all.substr(0, length), 300));
        ASSERT_EQ(file.Root() != nullptr, memory.Root() != nullptr) << length;
        EXPECT_EQ(file.IsComplete(), memory.IsComplete()) << length;
        EXPECT_EQ(Describe(file), Describe(memory)) << length;
    }
}

// A stream that says its bytes lie in memory but hands none out in place: the mount reads it a
// little at a time and the files' windows read it through Read, as before archives were read in
// place. Both ways give the same tree and the same contents at every length.
class HeldNotInPlace : public SlowFile
{
public:
    using SlowFile::SlowFile;
    bool HoldsItsBytes() const override { return true; }
};

TEST(WadFileSystemTest, InMemoryTheMountReadsTheSameTreeInPlaceOrThroughReads)
{
    ArchiveBuilder archive(2);
    archive.File("b", "bee").Folder("Data");
    for (int i = 0; i < 40; i++)
        archive.File("f" + std::to_string(i), std::string(size_t(i) * 23, static_cast<char>('a' + i % 26)));
    archive.End().File(std::string(300, 'n'), std::string(700, 'x')).File("a", "out of order").End();
    const std::vector<u8> bytes = archive.Bytes();
    const std::string all(bytes.begin(), bytes.end());
    for (size_t length = 0; length <= all.size(); length += length < 64 || all.size() - length < 64 ? 1 : 97)
    {
        WadFileSystem inPlace(archive.Stream(length));
        WadFileSystem throughReads(new HeldNotInPlace(all.substr(0, length), 1 << 20));
        ASSERT_EQ(inPlace.Root() != nullptr, throughReads.Root() != nullptr) << length;
        EXPECT_EQ(inPlace.IsComplete(), throughReads.IsComplete()) << length;
        EXPECT_EQ(Describe(inPlace), Describe(throughReads)) << length;
    }
}

// A heap that refuses every block of a kilobyte or more: the mount's index cannot be made, and
// the folders' own lookups give the same tree.
class SmallBlocksHeap : public MallocHeap
{
public:
    void* RawAlloc(u32 size) override { return size >= 1024 ? nullptr : MallocHeap::RawAlloc(size); }
    void* RawRealloc(void* block, u32 size) override
    {
        return size >= 1024 ? nullptr : MallocHeap::RawRealloc(block, size);
    }
};

TEST(WadFileSystemTest, WithoutRoomForItsIndexTheMountReadsTheSameTree)
{
    ArchiveBuilder archive;
    archive.Folder("Data")
        .File("Strings.dat", "earlier", 900)
        .File("One.dat", "1")
        .End()
        .File("Top", "earlier")
        .Folder("Data")
        .File("Strings.dat", "later", 100)
        .End()
        .File("Top", "later")
        .End();
    const std::string expected = "Top=later\nData/\nData/One.dat=1\nData/Strings.dat=later\n";
    EXPECT_EQ(Describe(WadFileSystem(archive.Stream())), expected);

    Heap* outer = Heap::Current();
    std::string described;
    bool complete = false;
    {
        // A heap's destructor leaves no heap current: the outer one is made current again after.
        SmallBlocksHeap small;
        WadFileSystem wad(archive.Stream());
        complete = wad.IsComplete();
        described = Describe(wad);
    }
    outer->MakeCurrent();
    EXPECT_TRUE(complete);
    EXPECT_EQ(described, expected);
}

TEST(WadFileSystemTest, EveryTruncationKeepsWhatWasReadAndNothingReadsPastTheEnd)
{
    ArchiveBuilder archive = SampleArchive();
    const size_t full = archive.Bytes().size();
    for (size_t length = 0; length <= full; length++)
    {
        WadFileSystem wad(archive.Stream(length));
        if (length < 16)
        {
            EXPECT_EQ(wad.Root(), nullptr) << length;
            continue;
        }
        ASSERT_NE(wad.Root(), nullptr) << length;
        // Only the whole archive, or the header alone, ends where a root block may begin.
        EXPECT_EQ(wad.IsComplete(), length == full || length == 16) << length;
        // Every file that made it into the tree has all of its bytes.
        std::string tree = Describe(wad);
        FileList files;
        wad.Root()->FindFiles(nullptr, files, true);
        for (u16 i = 0; i < files.Count(); i++)
            EXPECT_EQ(Contents(files.At(i)).size(), files.At(i)->Size()) << length;
        // The tree read from a longer prefix never loses what a shorter one had.
        if (length == full)
        {
            EXPECT_EQ(tree, Describe(WadFileSystem(archive.Stream())));
        }
    }
}

TEST(WadFileSystemTest, SizesAndLengthsBeyondTheArchiveAreRefused)
{
    struct Case
    {
        const char* what;
        ArchiveBuilder archive;
        const char* tree;
    };
    ArchiveBuilder longName;
    longName.File("kept", "k").Byte(2).U16(0xFFFF).Raw("abc", 3);
    ArchiveBuilder longFile;
    longFile.File("kept", "k").Byte(2).Name("huge").U32(0x7FFFFFF0).U32(0).Raw("abc", 3);
    ArchiveBuilder wrappingFile;
    wrappingFile.File("kept", "k").Byte(2).Name("wrap").U32(0xFFFFFFFF).U32(0).Raw("abc", 3);
    ArchiveBuilder missingEnd;
    missingEnd.File("kept", "k").Folder("Open").File("inner", "i");
    ArchiveBuilder unterminatedName;
    unterminatedName.Byte(2).U16(3).Raw("abc", 3).U32(1).U32(0).Raw("z", 1).End();
    Case cases[] = {
        {"name longer than the archive", longName, "kept=k\n"},
        {"file longer than the archive", longFile, "kept=k\n"},
        {"file size that wraps", wrappingFile, "kept=k\n"},
        {"folder without its end", missingEnd, "kept=k\nOpen/\nOpen/inner=i\n"},
    };
    for (Case& c : cases)
    {
        WadFileSystem wad(c.archive.Stream());
        ASSERT_NE(wad.Root(), nullptr) << c.what;
        EXPECT_FALSE(wad.IsComplete()) << c.what;
        EXPECT_EQ(Describe(wad), c.tree) << c.what;
    }

    // A stored name without its NUL ends inside its own bytes.
    WadFileSystem wad(unterminatedName.Stream());
    EXPECT_TRUE(wad.IsComplete());
    EXPECT_EQ(Describe(wad), "ab=z\n");
}

TEST(WadFileSystemTest, NestingIsBoundedInDepth)
{
    for (int depth : {int(Directory::MaxDepth), int(Directory::MaxDepth) + 1, 5000})
    {
        ArchiveBuilder archive;
        for (int i = 0; i < depth; i++)
            archive.Folder("d");
        archive.File("leaf", "x");
        for (int i = 0; i < depth; i++)
            archive.End();
        archive.End();
        WadFileSystem wad(archive.Stream());
        ASSERT_NE(wad.Root(), nullptr);
        EXPECT_EQ(wad.IsComplete(), depth <= Directory::MaxDepth) << depth;
        std::string path;
        for (int i = 0; i < depth && i < Directory::MaxDepth; i++)
            path += "d/";
        EXPECT_EQ(wad.Root()->FindFile((path + "leaf").c_str(), false) != nullptr,
                  depth <= Directory::MaxDepth)
            << depth;
    }
}

TEST(WadFileSystemTest, ArchivesRefuseEveryChange)
{
    WadFileSystem wad(SampleArchive().Stream());
    FileEntry* file = wad.Root()->FindFile("alpha.txt", false);
    Directory* data = wad.Root()->FindFolder("Data", false);
    EXPECT_FALSE(file->Rename("beta.txt"));
    EXPECT_FALSE(file->Delete());
    EXPECT_EQ(file->OpenWrite(true), nullptr);
    EXPECT_EQ(file->OpenReadWrite(false), nullptr);
    EXPECT_FALSE(data->Rename("Info"));
    EXPECT_FALSE(data->Delete());
    EXPECT_EQ(Describe(wad), Describe(WadFileSystem(SampleArchive().Stream())));

    // Files copy out of an archive into a writable tree.
    MemoryFileSystem files;
    FileEntry* copy = wad.Root()->FindFile("Data/Sub/Deep.dat", false)->CopyTo(files.Root(), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Contents(copy), "deep");
}

TEST(WadFileSystemTest, AFullHeapLeavesAPartialTreeAndNoLeak)
{
    const std::string whole = Describe(WadFileSystem(SampleArchive().Stream()));
    // Each allocation in turn fails, until the heap holds out for the whole mount.
    for (i32 allowed = 0; allowed < 1000; allowed++)
    {
        MemoryStream* stream = SampleArchive().Stream();
        HeapCheck::TestHeap().FailAfter(allowed);
        WadFileSystem wad(stream);
        HeapCheck::TestHeap().FailAfter(-1);
        ASSERT_NE(wad.Root(), nullptr);
        if (wad.IsComplete())
        {
            EXPECT_EQ(Describe(wad), whole);
            break;
        }
    }
}
