/*
 * Serves reads from one heap buffer that mirrors a window of the base stream starting at
 * bufferStart. A miss refills the window at the current position, and a large read bypasses it.
 * Position and size belong to this stream alone.
 */
#include "foundation/streams/BufferedInStream.h"

#include "foundation/memory/Heap.h"

#include <cstring>

BufferedInStream::BufferedInStream(InStream& base, u32 capacity) : base(base), size(base.Size())
{
    buffer = capacity > 0 ? static_cast<u8*>(FrameworkAlloc(capacity)) : nullptr;
    // If the allocation fails, the capacity is 0, so every read takes the direct path to the base.
    this->capacity = buffer ? capacity : 0;
}

BufferedInStream::~BufferedInStream()
{
    FrameworkFree(buffer);
}

void BufferedInStream::Seek(i32 offset, int origin)
{
    u32 target;
    if (SeekTarget(offset, origin, position, size, target))
        position = target;
}

u32 BufferedInStream::ReadBase(u32 at, u8* into, u32 count)
{
    // Stream offsets are signed 32-bit: nothing lies beyond them.
    if (at > 0x7FFFFFFFu)
        return 0;
    // The base is always sought before reading, so its position can be moved by others between
    // calls.
    base.Seek(static_cast<i32>(at), FromStart);
    u32 done = 0;
    while (done < count)
    {
        u32 got = base.Read(into + done, count - done);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

u32 BufferedInStream::Read(void* into, u32 count)
{
    if (position >= size)
        return 0;
    if (count > size - position)
        count = size - position;
    u8* out = static_cast<u8*>(into);
    u32 done = 0;
    while (done < count)
    {
        // A hit copies from the buffer. Example: start 100, fill 50 and position 120 gives 30
        // bytes from offset 20.
        if (position >= bufferStart && position - bufferStart < bufferFill)
        {
            u32 offset = position - bufferStart;
            u32 part = bufferFill - offset;
            if (part > count - done)
                part = count - done;
            std::memcpy(out + done, buffer + offset, part);
            done += part;
            position += part;
            continue;
        }
        u32 left = count - done;
        // A remainder at least as large as the buffer is read straight into the caller's memory,
        // and the buffer is kept.
        if (left >= capacity)
        {
            u32 got = ReadBase(position, out + done, left);
            done += got;
            position += got;
            break;
        }
        bufferStart = position;
        bufferFill = ReadBase(position, buffer, capacity);
        // An empty fill means the base has no more bytes, so the read ends short.
        if (bufferFill == 0)
            break;
    }
    return done;
}
