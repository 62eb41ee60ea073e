/*
 * Tests DataBlock and HeapDataBlock, which are reference-counted, lockable byte blocks, and the
 * HeapDataBlockRegistry that hands them out under u16 keys. SpyBlock counts the lock hooks and its
 * own destruction, and Keys lists a registry's keys in the order it keeps them. The HeapCheck test
 * heap is made to refuse allocations, showing that no block is handed out without its bytes. Most
 * tests release every block before the registry goes; the last one lets a block outlive it.
 */
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Counts the lock notifications and its own destruction.
class SpyBlock : public HeapDataBlock
{
public:
    // When deaths is given, the destructor increments it, so a test can see the delete that
    // Release performs.
    SpyBlock(u32 size, int* deaths = nullptr) : HeapDataBlock(0, size), deaths(deaths) {}
    ~SpyBlock() override
    {
        if (deaths)
            ++*deaths;
    }
    void OnFirstLock() override { ++firstLocks; }
    void OnLastUnlock() override { ++lastUnlocks; }

    int firstLocks = 0;
    int lastUnlocks = 0;
    int* deaths;
};

// At walks the blocks in the registry's own order, which the tests expect to be ascending key
// order.
std::vector<u16> Keys(const DataBlockRegistry& registry)
{
    std::vector<u16> keys;
    for (u16 i = 0; i < registry.Count(); ++i)
        keys.push_back(registry.At(i)->Key());
    return keys;
}
} // namespace

TEST(DataBlock, GetAndPutStayWithinTheBlock)
{
    struct Case
    {
        u32 offset;
        u32 count;
        u32 expected;
    };
    // A block of 10 bytes.
    const Case cases[] = {{0, 10, 10}, {0, 4, 4}, {6, 10, 4},          {10, 1, 0},
                          {11, 1, 0},  {9, 0, 0}, {0xFFFFFFFFu, 2, 0}, {2, 0xFFFFFFFFu, 8}};
    for (const Case& c : cases)
    {
        HeapDataBlock block(0, 10);
        std::memset(block.Data(), 0, 10);
        std::vector<u8> source(16, 0x5A);
        EXPECT_EQ(block.Put(source.data(), c.offset, c.count), c.expected) << c.offset << " " << c.count;
        std::vector<u8> out(16, 0);
        // Get reads from the same offset that Put wrote, so the copied bytes land in out starting
        // at out[0].
        EXPECT_EQ(block.Get(out.data(), c.offset, c.count), c.expected);
        for (u32 i = 0; i < c.expected; ++i)
            EXPECT_EQ(out[i], 0x5A);
        EXPECT_EQ(block.Size(), 10u);
    }
    HeapDataBlock block(0, 3);
    EXPECT_EQ(block.CopyFrom("xyz"), 3u);
    // out is zero-filled, so its fourth byte ends the string after CopyTo writes three.
    char out[4] = {};
    EXPECT_EQ(block.CopyTo(out), 3u);
    EXPECT_STREQ(out, "xyz");
}

TEST(DataBlock, LocksNotifyOnTheFirstAndLastOnly)
{
    SpyBlock block(4);
    // Lock returns the data pointer. Only the step up from zero locks calls OnFirstLock, and only
    // the step back to zero calls OnLastUnlock, so nested locks count once.
    EXPECT_EQ(block.Lock(), block.Data());
    block.Lock();
    block.Unlock();
    EXPECT_EQ(block.firstLocks, 1);
    EXPECT_EQ(block.lastUnlocks, 0);
    block.Unlock();
    EXPECT_EQ(block.lastUnlocks, 1);
    // Locking again after the count has returned to zero is a new first lock.
    block.Lock();
    EXPECT_EQ(block.firstLocks, 2);
    block.Unlock();
}

TEST(DataBlock, LastReleaseDeletes)
{
    int deaths = 0;
    auto* block = new SpyBlock(4, &deaths);
    // After AddRef, the first Release leaves the block alive and the second deletes it.
    EXPECT_EQ(block->AddRef(), 1u);
    block->Release();
    EXPECT_EQ(deaths, 0);
    block->Release();
    EXPECT_EQ(deaths, 1);
}

TEST(HeapDataBlock, FailedAllocationLeavesAnEmptyBlock)
{
    // FailAfter(0) makes the next allocation fail and FailAfter(-1) ends the failures. The block
    // built in between has size 0 and no data, and Put copies nothing into it.
    HeapCheck::TestHeap().FailAfter(0);
    HeapDataBlock block(0, 64);
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(block.Size(), 0u);
    EXPECT_EQ(block.Data(), nullptr);
    EXPECT_EQ(block.Put("ab", 0, 2), 0u);
}

TEST(HeapDataBlock, SetSizeReallocatesOrKeepsTheOldBytes)
{
    HeapDataBlock block(0, 4);
    ASSERT_EQ(block.CopyFrom("abcd"), 4u);
    ASSERT_TRUE(block.SetSize(8));
    EXPECT_EQ(block.Size(), 8u);
    EXPECT_EQ(std::memcmp(block.Data(), "abcd", 4), 0);

    HeapCheck::TestHeap().FailAfter(0);
    // A refused reallocation makes SetSize return false and keeps the old size and bytes.
    EXPECT_FALSE(block.SetSize(4000));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(block.Size(), 8u);
    EXPECT_EQ(std::memcmp(block.Data(), "abcd", 4), 0);

    // Size 0 frees the bytes and leaves Data null; growing from there allocates again.
    ASSERT_TRUE(block.SetSize(0));
    EXPECT_EQ(block.Data(), nullptr);
    ASSERT_TRUE(block.SetSize(2));
    EXPECT_NE(block.Data(), nullptr);
}

TEST(DataBlockRegistry, AddFillsTheFirstFreeKey)
{
    HeapDataBlockRegistry registry;
    // Constructing a registry makes it current, and destroying it clears that, as the last test
    // shows.
    EXPECT_EQ(DataBlockRegistry::Current(), &registry);
    DataBlock* blocks[4];
    for (u16 i = 0; i < 4; ++i)
    {
        blocks[i] = registry.Add(10);
        ASSERT_NE(blocks[i], nullptr);
        EXPECT_EQ(blocks[i]->Key(), i);
    }
    // Releasing block 2's last reference removes it and leaves a gap, which the next Add fills
    // before key 4 is used.
    blocks[2]->Release();
    EXPECT_EQ(Keys(registry), (std::vector<u16>{0, 1, 3}));
    DataBlock* two = registry.Add(5);
    EXPECT_EQ(two->Key(), 2u);
    EXPECT_EQ(registry.At(2), two);
    DataBlock* four = registry.Add(5);
    EXPECT_EQ(four->Key(), 4u);
    // TotalSize sums the live blocks: 10 each for keys 1 and 3, the first key 0 block, and 5 each
    // for keys 2 and 4.
    EXPECT_EQ(registry.TotalSize(), 40u);

    // DeleteByKey frees key 0 so that Add reuses it; an unknown key such as 77 is ignored.
    registry.DeleteByKey(0);
    registry.DeleteByKey(77);
    EXPECT_EQ(registry.Add(1)->Key(), 0u);
    EXPECT_EQ(registry.FindByKey(3), blocks[3]);
    EXPECT_EQ(registry.FindByKey(9), nullptr);

    // Releasing the block at index 0 removes it from the registry, so this loop empties it.
    while (registry.Count() > 0)
        registry.At(0)->Release();
}

TEST(DataBlockRegistry, AddWithKeyKeepsKeyOrderAndRefusesDuplicates)
{
    HeapDataBlockRegistry registry;
    for (u16 key : {5, 2, 9, 0, 7})
        ASSERT_NE(registry.AddWithKey(key, 1), nullptr) << key;
    // Blocks added out of order are kept sorted by key. Duplicates return null without changing
    // the count, and Add still picks the lowest free key, 1.
    EXPECT_EQ(Keys(registry), (std::vector<u16>{0, 2, 5, 7, 9}));
    EXPECT_EQ(registry.AddWithKey(5, 1), nullptr);
    EXPECT_EQ(registry.AddWithKey(9, 1), nullptr);
    EXPECT_EQ(registry.Count(), 5u);
    EXPECT_EQ(registry.Add(1)->Key(), 1u);
    while (registry.Count() > 0)
        registry.At(0)->Release();
}

TEST(DataBlockRegistry, BlockWithoutItsBytesIsNeverHandedOut)
{
    HeapDataBlockRegistry registry;
    HeapCheck::TestHeap().FailAfter(0);
    // Both ways of adding return null when the bytes cannot be allocated, and nothing stays
    // registered.
    EXPECT_EQ(registry.Add(100), nullptr);
    EXPECT_EQ(registry.AddWithKey(3, 100), nullptr);
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(registry.Count(), 0u);

    // A block of size 0 needs no bytes and is fine.
    DataBlock* empty = registry.Add(0);
    ASSERT_NE(empty, nullptr);
    empty->Release();
}

TEST(DataBlockRegistry, BlocksOutliveTheRegistryHarmlessly)
{
    DataBlock* block;
    {
        // The block is still held when the registry is destroyed. Current becomes null, and the
        // later Release must still work on the block.
        HeapDataBlockRegistry registry;
        block = registry.Add(8);
    }
    EXPECT_EQ(DataBlockRegistry::Current(), nullptr);
    block->Release();
}
