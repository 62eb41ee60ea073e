#include "foundation/datatree/NodeArena.h"

#include "foundation/memory/Heap.h"

namespace
{
// The link to the previous block, padded so that the pieces after it stay aligned.
constexpr u32 HeaderSize = NodeArena::Alignment;
} // namespace

NodeArena::~NodeArena()
{
    while (blocks)
    {
        void* previous = *static_cast<void**>(blocks);
        FrameworkFree(blocks);
        blocks = previous;
    }
}

void NodeArena::Expect(u32 size)
{
    if (blocks)
        return;
    u32 blockSize = FirstBlock;
    while (blockSize < LargestBlock && blockSize - HeaderSize < size)
        blockSize *= 2;
    nextBlockSize = blockSize;
}

void* NodeArena::AllocateInNewBlock(u32 size)
{
    u32 rounded = (size + (Alignment - 1)) & ~(Alignment - 1);
    if (rounded < size || rounded > 0xFFFFFFFFu - HeaderSize)
        return nullptr;
    bool own = rounded > LargestBlock / 2;
    u32 blockSize = own || HeaderSize + rounded > nextBlockSize ? HeaderSize + rounded : nextBlockSize;
    u8* block = static_cast<u8*>(FrameworkAlloc(blockSize));
    if (!block)
        return nullptr;
    *reinterpret_cast<void**>(block) = blocks;
    blocks = block;
    u8* piece = block + HeaderSize;
    // A piece with a block of its own leaves the current block in use for the pieces after it.
    if (!own)
    {
        next = piece + rounded;
        end = block + blockSize;
        if (nextBlockSize < LargestBlock)
            nextBlockSize *= 2;
    }
    return piece;
}
