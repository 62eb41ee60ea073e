#pragma once

// What an input of a fuzz target holds of the framework heap: counted when the input starts and
// compared when it ends, where a block or a byte more or less than at the start stops the target
// (std::abort, which libFuzzer reports with the input). The target checks it where its input is
// over; a refusal that returns before anything was made checks nothing.
//
//     // The framework's containers allocate from the current heap, as on the device.
//     static MallocHeap heap;
//     const HeapBalance balance(heap);
//     ... the input ...
//     balance.Check();

#include "foundation/memory/Heap.h"

#include <cstdlib>

class HeapBalance
{
public:
    explicit HeapBalance(const Heap& heap) : heap(&heap), blocks(heap.LiveBlocks()), bytes(heap.BytesInUse())
    {
    }

    // The heap holds the blocks and the bytes it held at the start.
    void Check() const
    {
        if (heap->LiveBlocks() != blocks || heap->BytesInUse() != bytes)
            std::abort();
    }

    // The heap holds as many blocks as at the start, whatever their sizes.
    void CheckBlocks() const
    {
        if (heap->LiveBlocks() != blocks)
            std::abort();
    }

private:
    const Heap* heap;
    u32 blocks;
    u32 bytes;
};
