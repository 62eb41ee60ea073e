#pragma once

// The bytes of a stream that keeps them in one buffer in memory (MemoryStream): the buffer, its
// capacity, the bytes that hold content and the position. Such a stream hands its StreamBytes to
// its reading and writing sides, whose typed readers and writers then copy small fields straight
// from and to the buffer when they fit, instead of calling Read or Write for each one. What they
// do is exactly what Read and Write would do; anything that does not fit (the end of the content,
// a buffer that must grow, a position beyond the end) still goes through Read and Write.

#include "foundation/Types.h"

struct StreamBytes
{
    u8* data = nullptr;
    u32 capacity = 0;
    u32 size = 0;
    u32 position = 0;

    // True when count bytes of content lie at the position.
    bool CanRead(u32 count) const { return position <= size && size - position >= count; }
    // True when count bytes can be written at the position without growing the buffer or leaving
    // a gap after the content.
    bool CanWrite(u32 count) const { return position <= size && capacity - position >= count; }
};
