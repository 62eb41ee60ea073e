/*
 * Tests for a block container file system. It keeps a header stream, holding the folder tree and a
 * table of next-block links with a free-chain head, and a data stream of fixed-size blocks. Both
 * streams live as files of a memory file system, so their bytes can be inspected after the
 * container is deleted. A builder writes headers byte by byte for the damaged cases, and helpers
 * read the link table and chains back through NextBlock. The tests cover free-chain allocation and
 * growth, writes across block boundaries, truncation, header writing only when dirty, and refusal
 * of damaged headers without rewriting them.
 */
#include "foundation/files/BlockStream.h"
#include "foundation/files/Directory.h"
#include "foundation/files/IdxFileEntry.h"
#include "foundation/files/IdxFileSystem.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlock.h"
#include "foundation/streams/DataBlockStream.h"
#include "foundation/streams/IOStream.h"
#include "tests/foundation/support/FileTestHelpers.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The link value that ends every chain, both file chains and the free chain.
constexpr u16 End = IdxFileSystem::NoBlock;

// The two streams of a container kept as files of a memory file system, so that their bytes can be
// looked at after the container (which owns its streams) is gone.
class ContainerFiles
{
public:
    // Both files exist, empty, from the start, so Open always finds them and Create starts a
    // container on empty streams.
    ContainerFiles()
    {
        files.AddFile("header", "", 0);
        files.AddFile("data", "", 0);
    }

    // Opens without the create flag so existing bytes survive; each call yields a fresh stream,
    // which the container then takes over.
    IOStream* Open(const char* name) { return files.Root()->FindFile(name, false)->OpenReadWrite(false); }
    std::string Bytes(const char* name) const
    {
        const u8* data = nullptr;
        u32 size = 0;
        std::string path = std::string("/") + name;
        // A missing file gives an empty string instead of failing the test here.
        return files.Contents(path.c_str(), data, size)
                   ? std::string(reinterpret_cast<const char*>(data), size)
                   : std::string();
    }
    void SetHeader(const std::string& bytes)
    {
        // AddFile on the existing name replaces the header bytes; the last damaged-header check
        // relies on this when it puts the sound header back.
        files.AddFile("header", bytes.data(), static_cast<u32>(bytes.size()));
    }

    IdxFileSystem* Create(u16 blockSize, u16 blockCount)
    {
        // This form passes a block size and count to start a new container; Reopen instead parses
        // whatever header bytes are stored.
        return new IdxFileSystem(Open("header"), Open("data"), blockSize, blockCount);
    }
    IdxFileSystem* Reopen() { return new IdxFileSystem(Open("header"), Open("data")); }

private:
    MemoryFileSystem files;
};

// Writes header bytes by hand, field by field, little-endian.
class HeaderBuilder
{
public:
    // Every header starts with these 12 bytes, including both NULs; the wrong-revision case alters
    // index 10.
    HeaderBuilder() { bytes.append("LumIDX\0Rev0\0", 12); }

    HeaderBuilder& U8(u8 value)
    {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    // Low byte first: U16(0x0102) appends 0x02 then 0x01, and U32 writes its low half before its
    // high half.
    HeaderBuilder& U16(u16 value) { return U8(static_cast<u8>(value)).U8(static_cast<u8>(value >> 8)); }
    HeaderBuilder& U32(u32 value) { return U16(static_cast<u16>(value)).U16(static_cast<u16>(value >> 16)); }
    HeaderBuilder& Name(const std::string& name)
    {
        // The length counts the terminating NUL, so "f" is written as 02 00 'f' 00.
        U16(static_cast<u16>(name.size() + 1));
        bytes += name;
        return U8(0);
    }
    // Tag 1 opens a folder whose entries run until an End tag (0); tag 2 is a file followed by its
    // size and first block.
    HeaderBuilder& Folder(const std::string& name) { return U8(1).Name(name); }
    HeaderBuilder& File(const std::string& name, u32 size, u16 first)
    {
        return U8(2).Name(name).U32(size).U16(first);
    }
    HeaderBuilder& End() { return U8(0); }
    // The table layout is block size, link count, one link per block, then the free-chain head.
    HeaderBuilder& Table(u16 blockSize, const std::vector<u16>& links, u16 freeHead)
    {
        U16(blockSize).U16(static_cast<u16>(links.size()));
        for (u16 link : links)
            U16(link);
        return U16(freeHead);
    }

    std::string bytes;
};

std::vector<u16> Table(const IdxFileSystem& idx)
{
    std::vector<u16> links;
    // NextBlock is called through a non-const reference, so the const container is cast; entry b
    // of the result is block b's link.
    IdxFileSystem& container = const_cast<IdxFileSystem&>(idx);
    for (u16 b = 0; b < idx.BlockCount(); b++)
        links.push_back(container.NextBlock(b));
    return links;
}

// The blocks of the chain from first, in order.
std::vector<u16> Chain(IdxFileSystem& idx, u16 first)
{
    std::vector<u16> blocks;
    // The size bound stops the walk after BlockCount + 1 blocks, so a looped chain gives an
    // over-long vector instead of hanging.
    for (u16 b = first; b != End && blocks.size() <= idx.BlockCount(); b = idx.NextBlock(b))
        blocks.push_back(b);
    return blocks;
}

// Cycles through 23 characters from the seed, so content stays recognisable across block
// boundaries; seed 'a' gives a..w, then 'a' again at index 23.
std::string Pattern(u32 size, char seed)
{
    std::string text(size, ' ');
    for (u32 i = 0; i < size; i++)
        text[i] = static_cast<char>(seed + i % 23);
    return text;
}

void WriteFile(Directory* root, const char* path, const std::string& contents)
{
    // Created with size 0 and filled through a create-mode stream; deleting the stream ends the
    // write. A failed ASSERT here returns only from this helper.
    FileEntry* file = root->CreateFile(path, 0);
    ASSERT_NE(file, nullptr) << path;
    OutStream* out = file->OpenWrite(true);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Write(contents.data(), static_cast<u32>(contents.size())), contents.size());
    delete out;
}
} // namespace

TEST(IdxFileSystemTest, ANewContainerChainsEveryBlockIntoTheFreeChain)
{
    ContainerFiles store;
    IdxFileSystem* idx = store.Create(16, 4);
    ASSERT_NE(idx->Root(), nullptr);
    EXPECT_FALSE(idx->IsReadOnly());
    EXPECT_TRUE(idx->IsDirty());
    // Trace: 4 blocks link 0 -> 1 -> 2 -> 3 -> End with free head 0, and an unwritten header
    // counts as dirty.
    EXPECT_EQ(Table(*idx), (std::vector<u16>{1, 2, 3, End}));
    EXPECT_EQ(idx->FreeHead(), 0u);

    EXPECT_EQ(idx->AllocBlock(), 0u);
    EXPECT_EQ(idx->FreeHead(), 1u);
    EXPECT_EQ(idx->NextBlock(0), End);
    for (u16 b = 1; b < 4; b++)
        EXPECT_EQ(idx->AllocBlock(), b);

    // With the free chain empty the table grows by 32 and the first new block is taken.
    EXPECT_EQ(idx->FreeHead(), End);
    // After four allocations the free chain is empty; growth to 36 blocks returns block 4 and
    // chains 5 through 35 to End.
    EXPECT_EQ(idx->AllocBlock(), 4u);
    EXPECT_EQ(idx->BlockCount(), 36u);
    EXPECT_EQ(idx->FreeHead(), 5u);
    EXPECT_EQ(idx->NextBlock(34), 35u);
    EXPECT_EQ(idx->NextBlock(35), End);
    delete idx;

    // 0 blocks asked give one; a block size of 0 gives no container.
    IdxFileSystem* single = store.Create(16, 0);
    EXPECT_EQ(single->BlockCount(), 1u);
    delete single;
    IdxFileSystem* none = store.Create(0, 4);
    EXPECT_EQ(none->Root(), nullptr);
    delete none;
}

TEST(IdxFileSystemTest, FreeChainPutsTheWholeChainInFrontOfTheFreeChain)
{
    // Blocks 5 -> 9 belong to a file; the free chain is 2 -> 3.
    ContainerFiles store;
    // File f starts at block 5 with chain 5 -> 9; the free chain is 2 -> 3. FreeChain(5) links the
    // file's tail 9 to the old head 2 and makes 5 the head, giving 5, 9, 2, 3.
    store.SetHeader(HeaderBuilder()
                        .File("f", 20, 5)
                        .End()
                        .Table(8, {End, End, 3, End, End, 9, End, End, End, End}, 2)
                        .bytes);
    IdxFileSystem* idx = store.Reopen();
    ASSERT_NE(idx->Root(), nullptr);
    EXPECT_FALSE(idx->IsDirty());
    idx->FreeChain(5);
    EXPECT_EQ(idx->NextBlock(9), 2u);
    EXPECT_EQ(idx->FreeHead(), 5u);
    EXPECT_EQ(Chain(*idx, idx->FreeHead()), (std::vector<u16>{5, 9, 2, 3}));
    EXPECT_TRUE(idx->IsDirty());
    delete idx;
}

TEST(IdxFileSystemTest, WalkFollowsLinksAndExtendsOnlyWhenAsked)
{
    ContainerFiles store;
    IdxFileSystem* idx = store.Create(8, 4);
    u16 first = idx->AllocBlock();
    // Walk follows the given number of links. Without extending, a missing step gives End; with
    // extending, blocks 1 and 2 are taken from the free chain in order and appended. Walking from
    // End gives End even when extending.
    EXPECT_EQ(idx->Walk(first, 0, false), first);
    EXPECT_EQ(idx->Walk(first, 2, false), End);
    u16 third = idx->Walk(first, 2, true);
    EXPECT_EQ(Chain(*idx, first), (std::vector<u16>{0, 1, 2}));
    EXPECT_EQ(third, 2u);
    EXPECT_EQ(idx->Walk(End, 1, true), End);
    delete idx;
}

TEST(IdxFileSystemTest, ATreeWrittenAtDestructionReadsBackWhole)
{
    ContainerFiles store;
    IdxFileSystem* idx = store.Create(16, 2);
    WriteFile(idx->Root(), "top.txt", "top");
    WriteFile(idx->Root(), "Data/Strings.dat", Pattern(50, 'a'));
    WriteFile(idx->Root(), "Data/Sub/Deep.dat", Pattern(16, 'k'));
    WriteFile(idx->Root(), "Data/Empty", "");
    ASSERT_NE(idx->Root()->CreateFolder("Bare"), nullptr);
    std::string before = Describe(*idx);
    // The tree changed, so deleting the container writes the header; the order checks below
    // compare where the names first occur in those bytes.
    delete idx;

    // Subfolders come before files in every folder of the header.
    std::string header = store.Bytes("header");
    EXPECT_LT(header.find("Bare"), header.find("top.txt"));
    EXPECT_LT(header.find("Sub"), header.find("Strings.dat"));

    // A freshly read container is not dirty, so deleting it must leave the header bytes identical.
    IdxFileSystem* again = store.Reopen();
    ASSERT_NE(again->Root(), nullptr);
    EXPECT_FALSE(again->IsDirty());
    EXPECT_EQ(Describe(*again), before);
    EXPECT_EQ(again->Root()->FindFile("Data/Strings.dat", false)->Size(), 50u);
    EXPECT_EQ(again->BlockSize(), 16u);
    delete again;

    // Nothing changed: the header is not written again.
    EXPECT_EQ(store.Bytes("header"), header);
}

TEST(IdxFileSystemTest, WritesFollowTheBlockBoundaries)
{
    ContainerFiles store;
    IdxFileSystem* idx = store.Create(8, 1);
    FileEntry* file = idx->Root()->CreateFile("f", 0);
    IdxFileEntry* entry = static_cast<IdxFileEntry*>(file);

    // Exactly one block's worth takes the next block already.
    IOStream* stream = file->OpenReadWrite(true);
    // Filling block 0 exactly already links a second block: the chain holds 2 blocks while the
    // size is 8.
    EXPECT_EQ(stream->Write("01234567", 8), 8u);
    EXPECT_EQ(file->Size(), 8u);
    EXPECT_EQ(Chain(*idx, entry->FirstBlock()).size(), 2u);

    // Reading at the size gives nothing; seeking forwards past the end grows the chain.
    EXPECT_EQ(stream->Read(nullptr, 4), 0u);
    // Offset 40 lies in block 5 (40 / 8), so the read extends the chain to 6 blocks; it returns
    // nothing and the size stays 8.
    stream->Seek(40, 0);
    char buffer[16];
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(Chain(*idx, entry->FirstBlock()).size(), 6u);
    EXPECT_EQ(file->Size(), 8u);

    // A write in the middle crosses blocks; reads see it through every chunk size.
    stream->Seek(5, 0);
    // Ten bytes from offset 5 span blocks 0 and 1 and raise the size from 8 to 15.
    EXPECT_EQ(stream->Write("abcdefghij", 10), 10u);
    EXPECT_EQ(file->Size(), 15u);
    EXPECT_EQ(Contents(file), "01234abcdefghij");
    stream->Seek(-3, 2);
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 3u);
    EXPECT_EQ(std::string(buffer, 3), "hij");
    // After a seek with an origin other than 0 or 2, this test expects the position to read as 0.
    stream->Seek(2, 99);
    EXPECT_EQ(stream->Tell(), 0u);
    delete stream;
    delete idx;
}

TEST(IdxFileSystemTest, RecreatingTruncatingAndDeletingFreeBlocks)
{
    ContainerFiles store;
    IdxFileSystem* idx = store.Create(4, 16);
    WriteFile(idx->Root(), "a", Pattern(10, 'a'));
    WriteFile(idx->Root(), "b", Pattern(5, 'b'));
    IdxFileEntry* a = static_cast<IdxFileEntry*>(idx->Root()->FindFile("a", false));
    // With blocks of 4, a's 10 bytes take blocks 0, 1 and 2, and b's 5 bytes take blocks 3 and 4.
    EXPECT_EQ(Chain(*idx, a->FirstBlock()), (std::vector<u16>{0, 1, 2}));

    // Opening with create frees the chain to the front of the free chain and takes its head again.
    OutStream* out = a->OpenWrite(true);
    EXPECT_EQ(a->Size(), 0u);
    // Trace: 0, 1 and 2 go to the front of the free chain with 0 as head; the open takes 0 back
    // for the file, leaving head 1.
    EXPECT_EQ(a->FirstBlock(), 0u);
    EXPECT_EQ(idx->FreeHead(), 1u);
    EXPECT_EQ(out->Write("0123456789", 10), 10u);

    // Cutting inside the first block frees the rest of the chain.
    out->Seek(3, 0);
    // Position 3 lies in block 0, so only block 0 stays in the chain.
    out->Truncate();
    EXPECT_EQ(a->Size(), 3u);
    EXPECT_EQ(Chain(*idx, a->FirstBlock()).size(), 1u);
    delete out;
    EXPECT_EQ(Contents(a), "012");

    // Cutting beyond the size does nothing.
    IOStream* again = a->OpenReadWrite(false);
    again->Seek(9, 0);
    again->Truncate();
    EXPECT_EQ(a->Size(), 3u);
    delete again;

    u16 freeBefore = idx->FreeHead();
    ASSERT_TRUE(idx->Root()->FindFile("b", false)->Delete());
    EXPECT_NE(idx->FreeHead(), freeBefore);
    EXPECT_EQ(idx->Root()->FindFile("b", false), nullptr);
    delete idx;

    IdxFileSystem* reopened = store.Reopen();
    ASSERT_NE(reopened->Root(), nullptr);
    EXPECT_EQ(Describe(*reopened), "a=012\n");
    delete reopened;
}

TEST(IdxFileSystemTest, RenamesAndRemovalsReachTheHeader)
{
    ContainerFiles store;
    IdxFileSystem* idx = store.Create(8, 4);
    WriteFile(idx->Root(), "Old/x", "x");
    WriteFile(idx->Root(), "Gone/y", "y");
    // An explicit write clears the dirty flag and the rename sets it again, so deletion writes out
    // both renames and the removal.
    ASSERT_TRUE(idx->WriteHeader());
    EXPECT_FALSE(idx->IsDirty());
    ASSERT_TRUE(idx->Root()->FindFolder("Old", false)->Rename("New"));
    EXPECT_TRUE(idx->IsDirty());
    ASSERT_TRUE(idx->Root()->FindFile("New/x", false)->Rename("z"));
    ASSERT_TRUE(idx->Root()->FindFolder("Gone", false)->Delete());
    delete idx;

    IdxFileSystem* reopened = store.Reopen();
    EXPECT_EQ(Describe(*reopened), "New/\nNew/z=x\n");
    delete reopened;
}

TEST(IdxFileSystemTest, DamagedHeadersGiveNoTreeAndAreNotWritten)
{
    struct Case
    {
        const char* what;
        std::string header;
    };
    // In this header, tag 2 sits at index 12, the name length at 13-14, 'f' at 15 and its NUL at
    // 16; the unended case overwrites that NUL (12 + 1 + 2 + 1) with 'x'.
    const std::string sound = HeaderBuilder().File("f", 4, 0).End().Table(8, {End, End}, 1).bytes;
    std::string badMagic = sound;
    badMagic[0] = 'X';
    std::string badRevision = sound;
    badRevision[10] = '1';
    std::string unended = HeaderBuilder().File("f", 4, 0).End().Table(8, {End, End}, 1).bytes;
    unended[12 + 1 + 2 + 1] = 'x';
    std::string deep;
    {
        HeaderBuilder builder;
        // MaxDepth + 1 nested folders go one level past the limit.
        for (int i = 0; i <= Directory::MaxDepth; i++)
            builder.Folder("d");
        for (int i = 0; i <= Directory::MaxDepth; i++)
            builder.End();
        deep = builder.End().Table(8, {End}, 0).bytes;
    }
    // The header is 34 bytes, so 20 bytes ends inside the file's size field. Each case must give
    // no root, refuse WriteHeader, and leave the stored bytes untouched after deletion.
    const Case cases[] = {
        {"wrong magic", badMagic},
        {"wrong revision", badRevision},
        {"signature only", sound.substr(0, 12)},
        {"tree cut short", sound.substr(0, 20)},
        {"table cut short", sound.substr(0, sound.size() - 3)},
        {"free head missing", sound.substr(0, sound.size() - 1)},
        {"block size 0", HeaderBuilder().End().Table(0, {End}, 0).bytes},
        {"link past the table", HeaderBuilder().End().Table(8, {5, End}, 1).bytes},
        {"first block past the table", HeaderBuilder().File("f", 4, 2).End().Table(8, {End, End}, 0).bytes},
        {"free head past the table", HeaderBuilder().End().Table(8, {End, End}, 7).bytes},
        {"a loop", HeaderBuilder().File("f", 4, 0).End().Table(8, {1, 0}, End).bytes},
        {"two files share a block",
         HeaderBuilder().File("f", 4, 0).File("g", 4, 1).End().Table(8, {1, End}, End).bytes},
        {"a file on the free chain", HeaderBuilder().File("f", 4, 1).End().Table(8, {1, End}, 0).bytes},
        {"a name without its end", unended},
        {"an empty name", HeaderBuilder().U8(2).U16(0).U32(0).U16(0).End().Table(8, {End}, End).bytes},
        {"folders too deep", deep},
    };
    for (const Case& c : cases)
    {
        ContainerFiles store;
        store.SetHeader(c.header);
        IdxFileSystem* idx = store.Reopen();
        EXPECT_EQ(idx->Root(), nullptr) << c.what;
        EXPECT_FALSE(idx->WriteHeader()) << c.what;
        delete idx;
        EXPECT_EQ(store.Bytes("header"), c.header) << c.what;
    }

    // The sound header itself opens, and an unknown tag in the tree is passed over.
    ContainerFiles store;
    // Unknown tag 7 before the file and tag 200 after it are both skipped, and the file between
    // them is still read.
    store.SetHeader(HeaderBuilder().U8(7).File("f", 0, 0).U8(200).End().Table(8, {End, End}, 1).bytes);
    IdxFileSystem* idx = store.Reopen();
    ASSERT_NE(idx->Root(), nullptr);
    EXPECT_EQ(Describe(*idx), "f=\n");
    delete idx;
    store.SetHeader(sound);
    idx = store.Reopen();
    EXPECT_NE(idx->Root(), nullptr);
    delete idx;
}

TEST(IdxFileSystemTest, ReadsStopWhereTheChainEnds)
{
    // The file claims 20 bytes but its chain holds one block of 8.
    ContainerFiles store;
    // The chain is block 0 alone, so the read stops after 8 of the claimed 20 bytes, and reading
    // does not grow the table past 2 blocks.
    store.SetHeader(HeaderBuilder().File("f", 20, 0).End().Table(8, {End, End}, 1).bytes);
    {
        IOStream* data = store.Open("data");
        EXPECT_EQ(data->Write("ABCDEFGHIJKLMNOP", 16), 16u);
        delete data;
    }
    IdxFileSystem* idx = store.Reopen();
    ASSERT_NE(idx->Root(), nullptr);
    EXPECT_EQ(Contents(idx->Root()->FindFile("f", false)), "ABCDEFGH");
    EXPECT_EQ(idx->BlockCount(), 2u);
    delete idx;
}

TEST(IdxFileSystemTest, AFullContainerMakesWritesShort)
{
    // One file holds all 65535 blocks of one byte: nothing can grow.
    std::vector<u16> links(IdxFileSystem::MaxBlocks, End);
    // Links 0 -> 1 -> ... -> 65534 -> End with block size 1 and an empty free chain, so nothing is
    // left to allocate and the table is at MaxBlocks.
    for (u32 b = 0; b + 1 < IdxFileSystem::MaxBlocks; b++)
        links[b] = static_cast<u16>(b + 1);
    ContainerFiles store;
    store.SetHeader(HeaderBuilder().File("f", 0, 0).End().Table(1, links, End).bytes);
    IdxFileSystem* idx = store.Reopen();
    ASSERT_NE(idx->Root(), nullptr);
    EXPECT_EQ(idx->AllocBlock(), End);
    EXPECT_EQ(idx->BlockCount(), IdxFileSystem::MaxBlocks);

    OutStream* out = idx->Root()->FindFile("f", false)->OpenWrite(false);
    out->Seek(IdxFileSystem::MaxBlocks - 1, 0);
    // Position 65534 is the last block: one byte fits, the second would need a new block, so Write
    // returns 1, flags the failure, and the size becomes 65535.
    EXPECT_EQ(out->Write("ab", 2), 1u);
    EXPECT_TRUE(out->WriteFailed());
    EXPECT_EQ(idx->Root()->FindFile("f", false)->Size(), IdxFileSystem::MaxBlocks);
    delete out;
    // Even an empty new file is refused in the full container.
    EXPECT_EQ(idx->Root()->CreateFile("new", 0), nullptr);
    delete idx;
}

TEST(IdxFileSystemTest, AHeaderThatCannotBeWrittenIsReported)
{
    // A header stream of 20 bytes cannot take a whole header.
    DataBlock* block = new HeapDataBlock(1, 20);
    ContainerFiles store;
    IdxFileSystem* idx = new IdxFileSystem(new DataBlockStream(*block), store.Open("data"), 8, 2);
    WriteFile(idx->Root(), "file", "contents");
    EXPECT_FALSE(idx->WriteHeader());
    EXPECT_TRUE(idx->IsDirty());
    delete idx;
    // The test keeps the block and releases it only after the container, together with the stream
    // it owns over the block, has been deleted.
    block->Release();
}
