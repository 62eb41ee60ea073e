#pragma once

// The test-wide heap discipline: every test starts and ends with the same number of live framework
// blocks and bytes in use. The counters, not absolute byte totals, are compared, because block
// sizes differ between 32- and 64-bit builds.

#include "foundation/memory/MallocHeap.h"

#include <gtest/gtest.h>

class HeapCheck : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;

    // The heap installed for the whole test run.
    static MallocHeap& TestHeap();

private:
    u32 startBlocks = 0;
    u32 startBytes = 0;
};
