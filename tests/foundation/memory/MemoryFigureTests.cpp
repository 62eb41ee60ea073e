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
        EXPECT_EQ(MemoryFigure::Peak(&heap), heap.PeakBytes() + 6000u);
        EXPECT_EQ(heap.FreeBytes(), 0x10000u - heap.BytesInUse() - 6000u);
        block->Release();
    }
    EXPECT_DOUBLE_EQ(MemoryFigure::PercentOfDevice(0x400000), 50.0);
    heap.Free(buffer);
}
