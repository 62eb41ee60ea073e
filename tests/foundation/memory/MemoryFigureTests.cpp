#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

namespace
{
// A registry whose blocks count as kept outside the heap, as the device's are.
class OutsideRegistry : public HeapDataBlockRegistry
{
public:
    bool BlocksOnHeap() const override { return false; }
};

class MemoryFigureTest : public ::testing::Test
{
protected:
    void TearDown() override { HeapCheck::TestHeap().MakeCurrent(); }
};
} // namespace

// Blocks outside the heap add to its bytes; blocks on the heap are in its bytes already and count
// once. The form cache's free bytes follow the same figure.
TEST_F(MemoryFigureTest, CountsEveryByteOnce)
{
    MallocHeap heap(0x10000);
    void* buffer = heap.Alloc(1000);
    const u64 heapBytes = heap.BytesInUse();
    EXPECT_EQ(MemoryFigure::InUse(&heap), heapBytes);
    EXPECT_EQ(MemoryFigure::InUse(nullptr), 0u);
    {
        HeapDataBlockRegistry onHeap;
        DataBlock* block = onHeap.Add(4000);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(MemoryFigure::InUse(&heap), heap.BytesInUse()) << "counted by the heap already";
        EXPECT_GE(heap.BytesInUse(), heapBytes + 4000);
        block->Release();
    }
    {
        OutsideRegistry outside;
        DataBlock* block = outside.Add(6000);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(MemoryFigure::InUse(&heap), heap.BytesInUse() + 6000u);
        EXPECT_EQ(heap.FreeBytes(), 0x10000u - heap.BytesInUse() - 6000u);
        block->Release();
    }
    EXPECT_DOUBLE_EQ(MemoryFigure::PercentOfDevice(0x400000), 50.0);
    heap.Free(buffer);
}

// The peak is the figure at its highest as it happens: blocks outside the heap that grew, shrank or
// went away before it is read still count as they were, and a restart measures from what is in use.
// (This registry's blocks sit on the heap as well, so each byte of them counts twice here.)
TEST_F(MemoryFigureTest, PeakHoldsTheBlocksOfItsMoment)
{
    MallocHeap heap(0x100000);
    OutsideRegistry outside;
    DataBlock* block = outside.Add(6000);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->SetSize(9000));
    EXPECT_EQ(outside.TotalSize(), 9000u);
    const u64 highest = MemoryFigure::InUse(&heap);
    ASSERT_TRUE(block->SetSize(2000));
    EXPECT_EQ(outside.TotalSize(), 2000u);
    block->Release();
    EXPECT_EQ(outside.TotalSize(), 0u);
    EXPECT_LT(MemoryFigure::InUse(&heap), highest);
    EXPECT_EQ(MemoryFigure::Peak(&heap), highest) << "the grown block, though gone";

    // Heap bytes that never reached that height leave it.
    void* buffer = heap.Alloc(3000);
    heap.Free(buffer);
    EXPECT_EQ(MemoryFigure::Peak(&heap), highest);

    MemoryFigure::RestartPeak(&heap);
    EXPECT_EQ(MemoryFigure::Peak(&heap), MemoryFigure::InUse(&heap));
    DataBlock* again = outside.Add(500);
    ASSERT_NE(again, nullptr);
    const u64 withAgain = MemoryFigure::InUse(&heap);
    again->Release();
    EXPECT_EQ(MemoryFigure::Peak(&heap), withAgain);
    EXPECT_LT(withAgain, highest);
}
