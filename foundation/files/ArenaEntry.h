#pragma once

// The base of file entries that are made in their file system's arena, one after the other in a
// few blocks rather than one allocation each: an archive, and the union of the archives, have
// hundreds to thousands of files. Deleting such an entry runs its destructor (which takes it out of
// its folder) and leaves its memory to the arena, which the file system frees after the tree.

#include "foundation/datatree/NodeArena.h"

#include <cstddef>

class ArenaEntry
{
public:
    // Null when the arena cannot grow; the constructor then does not run.
    static void* operator new(std::size_t size, NodeArena& arena) noexcept
    {
        return arena.Allocate(static_cast<u32>(size));
    }
    static void operator delete(void*, NodeArena&) noexcept {}
    static void operator delete(void*) noexcept {}
};
