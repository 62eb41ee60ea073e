#pragma once

// A data block whose bytes come from the framework heap. When the heap cannot supply them, the
// block is empty (size 0, no bytes) rather than claiming bytes it lacks; the registry refuses to
// hand such a block out.

#include "foundation/Types.h"
#include "foundation/memory/DataBlock.h"

class HeapDataBlock : public DataBlock
{
public:
    HeapDataBlock(u16 key, u32 size);
    ~HeapDataBlock() override;

    // Frees the bytes for 0, reallocates them otherwise (the common part of the contents stays).
    [[nodiscard]] bool SetSize(u32 size) override;
};
