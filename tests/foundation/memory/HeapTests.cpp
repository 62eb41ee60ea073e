/*
 * Tests the Heap accounting base and MallocHeap. Each heap makes itself current when built and
 * clears that when destroyed. Heaps count live blocks, bytes in use, the peaks of both, and the
 * allocations handed out. FailAfter makes later allocations fail, showing that refusals leave
 * counters and old blocks alone. The fixture's TearDown makes the shared test heap current again,
 * because the heaps built in each test replace it and then clear Current.
 */
#include "foundation/memory/Heap.h"
#include "foundation/memory/MallocHeap.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

namespace
{
// A heap of the bare base class: real allocations, but BlockSize is 0 so no bytes are counted.
class BaseHeap : public Heap
{
public:
    // The test sets capacity directly, so FreeBytes and LowMemoryLimit can be checked against a
    // known figure.
    u32 Capacity() const override { return capacity; }
    u32 capacity = 0;
};

class HeapTest : public ::testing::Test
{
protected:
    void TearDown() override { HeapCheck::TestHeap().MakeCurrent(); }
};
} // namespace

TEST_F(HeapTest, ConstructionMakesCurrentAndDestructionClears)
{
    {
        MallocHeap heap;
        EXPECT_EQ(Heap::Current(), &heap);
    }
    EXPECT_EQ(Heap::Current(), nullptr);
}

TEST_F(HeapTest, CountsBlocksBytesAndPeaks)
{
    MallocHeap heap;
    void* a = heap.Alloc(100);
    void* b = heap.Alloc(50);
    EXPECT_EQ(heap.LiveBlocks(), 2u);
    EXPECT_EQ(heap.BytesInUse(), 150u);
    heap.Free(a);
    EXPECT_EQ(heap.LiveBlocks(), 1u);
    EXPECT_EQ(heap.BytesInUse(), 50u);
    // The peaks keep the highest values reached, even after the free.
    EXPECT_EQ(heap.PeakBlocks(), 2u);
    EXPECT_EQ(heap.PeakBytes(), 150u);

    // Realloc replaces the 50-byte block in the counts: still one block, now 300 bytes, which also
    // becomes the new byte peak.
    b = heap.Realloc(b, 300);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(heap.LiveBlocks(), 1u);
    EXPECT_EQ(heap.BytesInUse(), 300u);
    EXPECT_EQ(heap.PeakBytes(), 300u);
    heap.Free(b);
    EXPECT_EQ(heap.LiveBlocks(), 0u);
    EXPECT_EQ(heap.BytesInUse(), 0u);
}

TEST_F(HeapTest, ReallocOfNullAllocatesAndToZeroFrees)
{
    MallocHeap heap;
    void* block = heap.Realloc(nullptr, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(heap.LiveBlocks(), 1u);
    // Realloc to 0 frees the block and returns null; Free of null changes nothing.
    EXPECT_EQ(heap.Realloc(block, 0), nullptr);
    EXPECT_EQ(heap.LiveBlocks(), 0u);
    EXPECT_EQ(heap.BytesInUse(), 0u);
    heap.Free(nullptr);
    EXPECT_EQ(heap.LiveBlocks(), 0u);
}

TEST_F(HeapTest, FailedAllocationsLeaveCountersAndOldBlock)
{
    MallocHeap heap;
    void* block = heap.Alloc(8);
    static_cast<char*>(block)[0] = 'k';
    heap.FailAfter(0);
    EXPECT_EQ(heap.Alloc(8), nullptr);
    // A refused Realloc returns null and leaves the old block valid, so a caller must keep its old
    // pointer; the 'k' written earlier is still there.
    EXPECT_EQ(heap.Realloc(block, 64), nullptr);
    EXPECT_EQ(heap.LiveBlocks(), 1u);
    EXPECT_EQ(heap.BytesInUse(), 8u);
    EXPECT_EQ(static_cast<char*>(block)[0], 'k');
    heap.FailAfter(-1);
    heap.Free(block);
}

TEST_F(HeapTest, CountsTheBlocksHandedOutButNotRefusalsOrFrees)
{
    MallocHeap heap;
    void* block = heap.Alloc(8);
    block = heap.Realloc(block, 64);
    // A successful Realloc counts as an allocation, so Alloc followed by Realloc makes 2.
    EXPECT_EQ(heap.Allocations(), 2u);
    heap.FailAfter(0);
    EXPECT_EQ(heap.Alloc(8), nullptr);
    EXPECT_EQ(heap.Realloc(block, 128), nullptr);
    heap.FailAfter(-1);
    heap.Free(block);
    EXPECT_EQ(heap.Allocations(), 2u);
}

TEST_F(HeapTest, BaseBlockSizeCountsBlocksButNoBytes)
{
    BaseHeap heap;
    void* block = heap.Alloc(32);
    EXPECT_EQ(heap.LiveBlocks(), 1u);
    EXPECT_EQ(heap.BytesInUse(), 0u);
    heap.Free(block);
    EXPECT_EQ(heap.LiveBlocks(), 0u);
}

TEST_F(HeapTest, FreeBytesAndLowMemoryLimit)
{
    BaseHeap base;
    base.capacity = 8388608;
    // The limit is capacity / 5 with truncation: 8388608 / 5 = 1677721.
    EXPECT_EQ(base.LowMemoryLimit(), 1677721u);
    EXPECT_EQ(base.FreeBytes(), 8388608u);

    MallocHeap small(100);
    // Capacity is 100, so a 150-byte block uses more than the heap has, and FreeBytes stays at 0
    // instead of wrapping.
    void* block = small.Alloc(150);
    EXPECT_EQ(small.FreeBytes(), 0u);
    EXPECT_EQ(small.AvailableBytes(), 0u);
    small.Free(block);
    EXPECT_EQ(small.FreeBytes(), 100u);
}

TEST(GlobalEntryPoints, AllocateThroughCurrentHeap)
{
    // Relies on a current heap existing; FrameworkAlloc, FrameworkRealloc and FrameworkFree all go
    // through it, so its live-block count returns to where it started.
    Heap& heap = *Heap::Current();
    u32 before = heap.LiveBlocks();
    void* block = FrameworkAlloc(10);
    EXPECT_EQ(heap.LiveBlocks(), before + 1);
    block = FrameworkRealloc(block, 20);
    FrameworkFree(block);
    EXPECT_EQ(heap.LiveBlocks(), before);
}
