#pragma once

// A file of an archive: its bytes lie at dataOffset in the archive stream. Opening it gives a window
// onto the shared archive stream, which seeks before every read, so files of one archive can be read
// alternately. The window belongs to the caller and must not outlive the file system.
//
// The entries of an archive are made in their file system's arena, one after the other in a few
// blocks, not one allocation each: an archive has hundreds to thousands of them. Deleting one runs
// its destructor (which takes it out of its folder) and leaves its memory to the arena, which goes
// with the file system after the tree.

#include "foundation/Types.h"
#include "foundation/files/FileEntry.h"

#include <cstddef>

class NodeArena;

class WadFileEntry : public FileEntry
{
public:
    WadFileEntry(Directory* directory, String&& name, u32 size, u32 dataOffset, u32 time);

    // Null when the arena cannot grow; the constructor then does not run.
    static void* operator new(std::size_t size, NodeArena& arena) noexcept;
    static void operator delete(void*, NodeArena&) noexcept {}
    static void operator delete(void*) noexcept {}

    u32 Time() const override;
    InStream* OpenRead() const override;

    u32 DataOffset() const { return dataOffset; }
    // Points the entry at a later copy of the same name in the archive, which replaces it.
    void Replace(u32 newSize, u32 newDataOffset, u32 newTime);

private:
    u32 dataOffset;
    u32 time;
};
