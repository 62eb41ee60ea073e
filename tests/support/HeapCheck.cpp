/*
 * Records the shared test heap's live blocks and bytes when each test starts, and fails the test
 * at its end if they differ or if another heap was left current. Both hooks first lift any
 * allocation-failure limit the test set.
 */
#include "tests/support/HeapCheck.h"

MallocHeap& HeapCheck::TestHeap()
{
    // Created on first use and kept for the rest of the run.
    static MallocHeap heap;
    return heap;
}

void HeapCheck::OnTestStart(const ::testing::TestInfo&)
{
    TestHeap().FailAfter(-1);
    startBlocks = TestHeap().LiveBlocks();
    startBytes = TestHeap().BytesInUse();
}

void HeapCheck::OnTestEnd(const ::testing::TestInfo& info)
{
    TestHeap().FailAfter(-1);
    MallocHeap& heap = TestHeap();
    // A test that installed a heap of its own must have put the test heap back.
    if (Heap::Current() != &heap)
    {
        ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left another heap current";
        return;
    }
    if (heap.LiveBlocks() != startBlocks || heap.BytesInUse() != startBytes)
    {
        ADD_FAILURE() << info.test_suite_name() << "." << info.name()
                      << " leaked framework memory: " << heap.LiveBlocks() - startBlocks << " blocks, "
                      << heap.BytesInUse() - startBytes << " bytes";
    }
}
