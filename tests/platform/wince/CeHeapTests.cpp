/*
 * Checks CeHeap through the framework allocation calls: a new CeHeap makes itself the current heap
 * with the capacity asked for, counts exactly the bytes and blocks requested, and leaves its
 * counters and existing blocks alone when the host refuses an allocation or a heap.
 */
#include "foundation/memory/Heap.h"
#include "platform/wince/CeHeap.h"
#include "tests/platform/support/HeadlessHost.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class CeHeapTest : public HeadlessHost
{
protected:
    // Each CeHeap made itself current, so the shared test heap is put back before the next test
    // allocates.
    ~CeHeapTest() override { HeapCheck::TestHeap().MakeCurrent(); }
};
} // namespace

TEST_F(CeHeapTest, CountsExactlyWhatWasAskedFor)
{
    for (int run = 0; run < 2; ++run)
    {
        CeHeap heap(0x800000);
        ASSERT_EQ(Heap::Current(), &heap);
        EXPECT_EQ(heap.Capacity(), 0x800000u);
        void* a = FrameworkAlloc(100);
        void* b = FrameworkAlloc(28);
        ASSERT_TRUE(a && b);
        // The counters repeat from run to run and machine to machine.
        EXPECT_EQ(heap.BytesInUse(), 128u);
        EXPECT_EQ(heap.LiveBlocks(), 2u);
        EXPECT_EQ(heap.FreeBytes(), 0x800000u - 128u);
        std::memset(a, 7, 100);
        // Growing the 100-byte block to 300 keeps its contents and counts 200 more: 128 becomes
        // 328, which stays the peak after both frees.
        a = FrameworkRealloc(a, 300);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(static_cast<unsigned char*>(a)[99], 7);
        EXPECT_EQ(heap.BytesInUse(), 328u);
        FrameworkFree(a);
        FrameworkFree(b);
        EXPECT_EQ(heap.BytesInUse(), 0u);
        EXPECT_EQ(heap.PeakBytes(), 328u);
    }
}

TEST_F(CeHeapTest, AHeapThatCannotBeMadeHasNoCapacityAndNoBlocks)
{
    host.FailHeap(true);
    CeHeap heap(0x800000);
    EXPECT_EQ(heap.Capacity(), 0u);
    EXPECT_EQ(heap.Handle(), nullptr);
    EXPECT_EQ(FrameworkAlloc(16), nullptr);
    EXPECT_EQ(heap.LiveBlocks(), 0u);
    host.FailHeap(false);
    // Recreate builds a heap of the new capacity once the host allows it; a failed Recreate leaves
    // capacity 0.
    EXPECT_NE(heap.Recreate(0x1000), nullptr);
    EXPECT_EQ(heap.Capacity(), 0x1000u);
    void* block = FrameworkAlloc(16);
    EXPECT_NE(block, nullptr);
    FrameworkFree(block);
    host.FailHeap(true);
    EXPECT_EQ(heap.Recreate(0x2000), nullptr);
    EXPECT_EQ(heap.Capacity(), 0u);
}

TEST_F(CeHeapTest, AFailedAllocationLeavesTheCountersAndTheOldBlock)
{
    CeHeap heap(0x800000);
    void* block = FrameworkAlloc(10);
    host.FailAllocationsAfter(0);
    EXPECT_EQ(FrameworkAlloc(10), nullptr);
    // Failed growth returns null and keeps the old block and its 10 counted bytes; -1 turns
    // failures off again before the free.
    EXPECT_EQ(FrameworkRealloc(block, 20), nullptr);
    EXPECT_EQ(heap.BytesInUse(), 10u);
    EXPECT_EQ(heap.LiveBlocks(), 1u);
    host.FailAllocationsAfter(-1);
    FrameworkFree(block);
}
