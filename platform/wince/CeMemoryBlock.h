#pragma once

// A data block whose bytes come from the C runtime's allocator (pixel surfaces, pictures, fonts and
// sounds keep their bytes in such blocks). A block whose bytes could not be had is empty (size 0, no
// bytes), so that the block registry refuses to hand it out.

#include "foundation/Types.h"
#include "foundation/memory/DataBlock.h"

class CeMemoryBlock : public DataBlock
{
public:
    CeMemoryBlock(u16 key, u32 size);
    ~CeMemoryBlock() override;

    // 0 frees the bytes; another size reallocates them, keeping the common part. When the bytes
    // cannot be had, the block keeps its size and bytes and the result is false.
    [[nodiscard]] bool SetSize(u32 size) override;
};
