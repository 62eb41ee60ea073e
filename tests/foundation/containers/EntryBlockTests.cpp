#include "foundation/containers/EntryBlock.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// Records its destruction; the derived class adds no members, as the blocks' derived entries do.
struct Entry
{
    Entry(std::vector<int>& destroyed, int id) : destroyed(destroyed), id(id) {}
    virtual ~Entry() { destroyed.push_back(id); }
    virtual int Kind() const { return 1; }
    std::vector<int>& destroyed;
    int id;
};

struct Derived : Entry
{
    using Entry::Entry;
    int Kind() const override { return 2; }
};

// Larger than Entry: a block reset for Entry cannot hold it.
struct Wider : Entry
{
    using Entry::Entry;
    long long extra = 0;
};
} // namespace

TEST(EntryBlockTest, HoldsItsEntriesInPlaceUpToItsCapacity)
{
    std::vector<int> destroyed;
    {
        EntryBlock<Entry> block;
        EXPECT_EQ(block.At(0), nullptr);
        ASSERT_TRUE(block.Reset(3));
        EXPECT_EQ(block.Capacity(), 3);
        Entry* first = block.Emplace(destroyed, 1);
        Derived* second = block.Emplace<Derived>(destroyed, 2);
        EXPECT_EQ(block.Emplace<Wider>(destroyed, 9), nullptr);
        Entry* third = block.Emplace(destroyed, 3);
        EXPECT_EQ(block.Emplace(destroyed, 4), nullptr);
        ASSERT_EQ(block.Count(), 3);
        EXPECT_EQ(block.At(0), first);
        EXPECT_EQ(block.At(1), second);
        EXPECT_EQ(block.At(2), third);
        EXPECT_EQ(block.At(3), nullptr);
        std::vector<int> kinds;
        for (Entry* entry : block)
            kinds.push_back(entry->id * 10 + entry->Kind());
        EXPECT_EQ(kinds, (std::vector<int>{11, 22, 31}));
        EXPECT_TRUE(destroyed.empty());

        // A new reset destroys the entries, last first, and starts empty.
        ASSERT_TRUE(block.Reset<Wider>(1));
        EXPECT_EQ(destroyed, (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(block.Count(), 0);
        EXPECT_NE(block.Emplace<Wider>(destroyed, 5), nullptr);
        EXPECT_EQ(block.Emplace<Wider>(destroyed, 6), nullptr);
    }
    EXPECT_EQ(destroyed, (std::vector<int>{3, 2, 1, 5}));
}

TEST(EntryBlockTest, StaysEmptyWhenTheHeapRefuses)
{
    std::vector<int> destroyed;
    EntryBlock<Entry> block;
    ASSERT_TRUE(block.Reset(2));
    block.Emplace(destroyed, 1);
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_FALSE(block.Reset(4));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(destroyed, std::vector<int>{1});
    EXPECT_EQ(block.Count(), 0);
    EXPECT_EQ(block.Capacity(), 0);
    EXPECT_EQ(block.Emplace(destroyed, 2), nullptr);
    EXPECT_FALSE(block.Reset(0));
    EXPECT_EQ(block.begin(), block.end());
}

TEST(EntryBlockTest, BlocksOfOneArenaShareItsAllocationAndFallBackToTheHeap)
{
    std::vector<int> destroyed;
    Heap& heap = HeapCheck::TestHeap();
    {
        EntryArena arena;
        ASSERT_TRUE(arena.Reset(EntryArena::Room<Entry>(2) + EntryArena::Room<Wider>(1)));
        u32 blocks = heap.LiveBlocks();
        EntryBlock<Entry> first;
        EntryBlock<Entry> second;
        EntryBlock<Entry> third;
        ASSERT_TRUE(first.Reset(2, &arena));
        ASSERT_TRUE(second.Reset<Wider>(1, &arena));
        EXPECT_EQ(heap.LiveBlocks(), blocks);
        EXPECT_EQ(arena.Left(), 0u);
        // Nothing left in the arena: the third takes its own block, as without one.
        ASSERT_TRUE(third.Reset(1, &arena));
        EXPECT_EQ(heap.LiveBlocks(), blocks + 1);

        first.Emplace(destroyed, 1);
        first.Emplace<Derived>(destroyed, 2);
        second.Emplace<Wider>(destroyed, 3);
        third.Emplace(destroyed, 4);
        EXPECT_EQ(first.At(1)->Kind(), 2);
        // Every room starts at the alignment the heap's own blocks have.
        for (const EntryBlock<Entry>* block : {&first, &second})
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block->At(0)) % EntryArena::Alignment, 0u);

        // A block taken from the arena destroys its entries but leaves the room to the arena.
        first.Clear();
        EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
        EXPECT_EQ(heap.LiveBlocks(), blocks + 1);
        // Reset without the arena, it takes and later frees its own block.
        ASSERT_TRUE(second.Reset(1));
        EXPECT_EQ(heap.LiveBlocks(), blocks + 2);
        third.Clear();
        second.Clear();
        EXPECT_EQ(heap.LiveBlocks(), blocks);
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1, 3, 4}));
}

TEST(EntryBlockTest, AnArenaTheHeapRefusesLeavesTheBlocksToTheHeap)
{
    std::vector<int> destroyed;
    EntryArena arena;
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_FALSE(arena.Reset(EntryArena::Room<Entry>(4)));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(arena.Take(8), nullptr);
    EXPECT_FALSE(arena.Reset(0));
    EntryBlock<Entry> block;
    ASSERT_TRUE(block.Reset(2, &arena));
    EXPECT_NE(block.Emplace(destroyed, 1), nullptr);
    // A block never takes more than the arena has left, nor a size that overflows it.
    ASSERT_TRUE(arena.Reset(EntryArena::Room<Entry>(1)));
    EXPECT_EQ(arena.Take(u64(EntryArena::Room<Entry>(1)) + 1), nullptr);
    EXPECT_EQ(arena.Take(0xFFFFFFFFFFFFFFFFull), nullptr);
    EXPECT_FALSE(arena.Reset(0x1'0000'0000ull));
    EXPECT_EQ(arena.Size(), 0u);
}
