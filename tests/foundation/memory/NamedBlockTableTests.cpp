/*
 * Tests a NamedBlockTable, which maps names to data blocks, writes them in a fixed stored form and
 * reads them back into blocks made in a HeapDataBlockRegistry. A damaged read leaves the table as
 * it was. Each fixture test makes its blocks in one registry, so registry.Count() shows how many
 * blocks are still alive. The last test has no fixture and so no registry; there a read fails and
 * adds nothing.
 */
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/NamedBlockTable.h"
#include "foundation/streams/MemoryStream.h"

#include "tests/foundation/support/StreamBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
class NamedBlockTableTest : public ::testing::Test
{
protected:
    // Makes a block as long as the text without its terminator, so "" gives a zero-size block, and
    // copies the text in. The table then holds the returned block and releases it when the table
    // is destroyed.
    DataBlock* Block(const char* bytes)
    {
        DataBlock* block = registry.Add(static_cast<u32>(std::strlen(bytes)));
        EXPECT_NE(block, nullptr);
        block->CopyFrom(bytes);
        return block;
    }

    HeapDataBlockRegistry registry;
};
} // namespace

TEST_F(NamedBlockTableTest, EmptyTableIsTwoZeroBytes)
{
    NamedBlockTable table;
    MemoryStream stream;
    table.Write(stream);
    // An empty table is stored as a zero u16 count, and reading that back leaves the count at
    // zero.
    EXPECT_EQ(Contents(stream), (std::vector<u8>{0, 0}));
    stream.Rewind();
    table.Read(stream);
    EXPECT_FALSE(stream.ReadFailed());
    EXPECT_EQ(table.Count(), 0u);
}

TEST_F(NamedBlockTableTest, StoredFormAndRoundTrip)
{
    MemoryStream stream;
    {
        NamedBlockTable table;
        table.Add("a", Block("xy"));
        table.Add("bc", Block(""));
        EXPECT_EQ(table.Find("bc")->Size(), 0u);
        table.Write(stream);
    }
    // Destroying the table released both blocks, so the registry is empty.
    EXPECT_EQ(registry.Count(), 0u);
    // The stored form is little-endian. It starts with the u16 count 2. Each entry then has a u16
    // name length that counts the terminator, the name with its zero, a u32 data size and the
    // data. So "a" is stored as 2,0,'a',0,2,0,0,0,'x','y', and "bc" with its empty block as
    // 3,0,'b','c',0,0,0,0,0.
    EXPECT_EQ(Contents(stream),
              (std::vector<u8>{2, 0, 2, 0, 'a', 0, 2, 0, 0, 0, 'x', 'y', 3, 0, 'b', 'c', 0, 0, 0, 0, 0}));
    stream.Rewind();
    NamedBlockTable table;
    table.Read(stream);
    EXPECT_FALSE(stream.ReadFailed());
    ASSERT_EQ(table.Count(), 2u);
    ASSERT_NE(table.Find("a"), nullptr);
    EXPECT_EQ(std::memcmp(table.Find("a")->Data(), "xy", 2), 0);
    // Names match only exactly, so case counts.
    EXPECT_EQ(table.Find("A"), nullptr);
    // The two blocks now in the registry were made by the read.
    EXPECT_EQ(registry.Count(), 2u);
}

TEST_F(NamedBlockTableTest, RemoveHandsTheReferenceToTheCaller)
{
    NamedBlockTable table;
    DataBlock* block = table.Add("one", Block("1"));
    table.Remove("one");
    table.Remove("none");
    EXPECT_EQ(table.Find("one"), nullptr);
    EXPECT_EQ(registry.Count(), 1u);
    block->Release();
}

TEST_F(NamedBlockTableTest, DamagedStoredFormsAddNothing)
{
    MemoryStream good;
    {
        NamedBlockTable table;
        table.Add("first", Block("abc"));
        table.Add("second", Block("defgh"));
        table.Write(good);
    }
    std::vector<u8> bytes = Contents(good);
    // Every cut of the image, and sizes that claim more than the stream holds.
    std::vector<std::vector<u8>> damaged;
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        damaged.emplace_back(bytes.begin(), bytes.begin() + cut);
    // Both images hold one entry whose size asks for more than the stream holds: 0xFFFFFFFF, and 4
    // with only three data bytes after it.
    damaged.push_back({1, 0, 2, 0, 'a', 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3});
    damaged.push_back({1, 0, 2, 0, 'a', 0, 4, 0, 0, 0, 1, 2, 3});
    for (const std::vector<u8>& image : damaged)
    {
        MemoryStream stream;
        if (!image.empty())
        {
            ASSERT_EQ(stream.Write(image.data(), static_cast<u32>(image.size())), image.size());
        }
        stream.Rewind();
        NamedBlockTable table;
        // The read must fail and leave exactly the entry added beforehand. Any blocks made partway
        // through the read must be gone from the registry again.
        table.Add("kept", Block("k"));
        table.Read(stream);
        EXPECT_TRUE(stream.ReadFailed()) << image.size();
        EXPECT_EQ(table.Count(), 1u);
        EXPECT_NE(table.Find("kept"), nullptr);
        EXPECT_EQ(registry.Count(), 1u);
    }
}

TEST(NamedBlockTable, ReadingWithoutARegistryIsRefused)
{
    MemoryStream stream;
    // This is one entry, "a", with one data byte. No registry exists, so the read fails and the
    // table stays empty.
    const u8 image[] = {1, 0, 2, 0, 'a', 0, 1, 0, 0, 0, 7};
    ASSERT_EQ(stream.Write(image, sizeof image), sizeof image);
    stream.Rewind();
    NamedBlockTable table;
    table.Read(stream);
    EXPECT_TRUE(stream.ReadFailed());
    EXPECT_EQ(table.Count(), 0u);
}
