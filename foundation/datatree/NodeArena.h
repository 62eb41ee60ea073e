#pragma once

// The memory of a tree that the text parser or the binary reader builds: its nodes and their value
// and list arrays are cut one after the other from a few large blocks of the framework heap rather
// than allocated one by one, and all are given back at once when the arena goes.
//
// The node a parse or a load starts from owns the arena (Node::Clear and its destructor delete
// it, after the nodes in it are destroyed); the nodes in it are destroyed by their owners but
// never deleted, and their arrays are never freed one by one. Nothing is moved once cut, so
// pointers into the arena stay valid for its whole life.

#include "foundation/Types.h"

class NodeArena
{
public:
    // Every piece is aligned to this; nodes hold nothing that needs more.
    static constexpr u32 Alignment = sizeof(void*) > 8 ? sizeof(void*) : 8;

    NodeArena() = default;
    ~NodeArena();

    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // size bytes aligned to Alignment; null when the heap could not supply a block.
    [[nodiscard]] void* Allocate(u32 size)
    {
        u32 rounded = (size + (Alignment - 1)) & ~(Alignment - 1);
        if (rounded >= size && static_cast<u32>(end - next) >= rounded)
        {
            void* piece = next;
            next += rounded;
            return piece;
        }
        return AllocateInNewBlock(size);
    }

    // Sizes the first block for about size bytes of pieces (within the usual block sizes), so that
    // a tree whose size can be told in advance takes few blocks. Nothing once a block was made.
    void Expect(u32 size);

    // For a caller that cuts a long run of pieces itself, keeping the free room of the current
    // block at hand: Room gives it (from at up to end; empty before the first block), and Cut
    // takes the room up to upTo (at most end, pieces aligned to Alignment) as used.
    void Room(u8*& at, u8*& roomEnd) const
    {
        at = next;
        roomEnd = end;
    }
    void Cut(u8* upTo) { next = upTo; }

private:
    // Blocks start small, so that a short document keeps little unused, and double up to the
    // largest size; a piece larger than that gets a block of its own. The largest size is small
    // too: the last block of a tree is half empty on average, and the game keeps the trees of some
    // seventy documents for its whole run (with blocks of 32 KB they left a quarter of their
    // memory unused).
    static constexpr u32 FirstBlock = 512;
    static constexpr u32 LargestBlock = 2048;

    void* AllocateInNewBlock(u32 size);

    // The blocks, each starting with the link to the one made before it.
    void* blocks = nullptr;
    u8* next = nullptr;
    u8* end = nullptr;
    u32 nextBlockSize = FirstBlock;
};
