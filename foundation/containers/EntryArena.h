#pragma once

// One heap block shared by the entry blocks of one owner: the parts and piece objects of a
// fortress, the production, garrison and recruits of a land. Each entry block made with the arena
// takes its room from the front of what is left, so that the owner pays one allocation for all of
// them where each would otherwise take its own.
//
// The owner sizes the arena before it makes the blocks, adding Room<Item>(n) for each, and must
// keep it until every block that took room from it is destroyed or reset: declare it before those
// blocks, so that it is destroyed after them. A block that finds too little room left, or an arena
// the heap refused, takes its own block from the heap as it would without an arena. The room of a
// block that is reset or cleared is not reused; it goes back to the heap with the arena.

#include "foundation/Types.h"

#include <cstddef>

class EntryArena
{
public:
    // Every piece starts at this alignment, which the heap's own blocks have.
    static constexpr u32 Alignment = alignof(std::max_align_t);

    EntryArena() = default;
    // Reset(bytes), whose refusal leaves the arena empty.
    explicit EntryArena(u64 bytes) { (void)Reset(bytes); }
    ~EntryArena();
    EntryArena(const EntryArena&) = delete;
    EntryArena& operator=(const EntryArena&) = delete;

    // The bytes n objects of Item take in an arena.
    template <class Item> static constexpr u64 Room(u32 n)
    {
        return (u64(n) * sizeof(Item) + Alignment - 1) / Alignment * Alignment;
    }

    // Frees what the arena holds and takes `bytes` from the heap; false, with no room, when the
    // heap refuses (or bytes is 0 or above what a heap block may hold).
    [[nodiscard]] bool Reset(u64 bytes);
    // Frees what the arena holds.
    void Clear();
    // Trades what the two arenas hold; what was taken from either stays where it is.
    void Swap(EntryArena& other);
    // `bytes`, rounded up to the alignment, from the front of what is left; null when less is
    // left. The caller must not free it.
    void* Take(u64 bytes);

    u32 Size() const { return size; }
    u32 Left() const { return size - used; }

private:
    unsigned char* block = nullptr;
    u32 size = 0;
    u32 used = 0;
};
