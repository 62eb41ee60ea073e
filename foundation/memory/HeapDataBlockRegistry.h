#pragma once

// The registry that makes heap data blocks, for tools and tests (the device has its own kind).

#include "foundation/memory/DataBlockRegistry.h"

class HeapDataBlockRegistry : public DataBlockRegistry
{
public:
    DataBlock* CreateBlock(u16 key, u32 size) override;
    // Its blocks' bytes come from the framework heap.
    bool BlocksOnHeap() const override { return true; }
};
