#include "foundation/streams/MemoryStream.h"

#include "foundation/memory/Heap.h"

#include <cstring>

MemoryStream::MemoryStream(u32 initialCapacity)
{
    if (initialCapacity == 0)
        return;
    data = static_cast<u8*>(FrameworkAlloc(initialCapacity));
    if (data)
        capacity = initialCapacity;
}

MemoryStream::~MemoryStream()
{
    FrameworkFree(data);
}

u32 MemoryStream::Read(void* buffer, u32 count)
{
    if (position >= size)
        return 0;
    if (count > size - position)
        count = size - position;
    if (count == 0)
        return 0;
    std::memcpy(buffer, data + position, count);
    position += count;
    return count;
}

u32 MemoryStream::Write(const void* buffer, u32 count)
{
    if (count == 0)
        return 0;
    // The end of the write and the growth reserve must stay within 32 bits; a seek far beyond the
    // end cannot be allowed to wrap the new capacity below the position.
    u64 end = static_cast<u64>(position) + count;
    if (end > capacity)
    {
        u64 grown = end + 256;
        if (grown > 0xFFFFFFFFu)
        {
            MarkWriteFailed();
            return 0;
        }
        u8* bigger = static_cast<u8*>(FrameworkRealloc(data, static_cast<u32>(grown)));
        if (!bigger)
        {
            MarkWriteFailed();
            return 0;
        }
        data = bigger;
        capacity = static_cast<u32>(grown);
    }
    // The gap left by a seek beyond the end holds zeros rather than stale heap bytes.
    if (position > size)
        std::memset(data + size, 0, position - size);
    std::memcpy(data + position, buffer, count);
    position += count;
    if (position > size)
        size = position;
    return count;
}

void MemoryStream::Seek(i32 offset, int origin)
{
    u32 target;
    if (SeekTarget(offset, origin, position, size, target))
        position = target;
}

void MemoryStream::Truncate()
{
    if (SetCapacity(position))
        return;
    // The buffer could not be reallocated: at least the content ends at the position.
    if (size > position)
        size = position;
}

bool MemoryStream::SetCapacity(u32 newCapacity)
{
    if (newCapacity == capacity)
    {
        if (size > capacity)
            size = capacity;
        if (position > capacity)
            position = capacity;
        return true;
    }
    if (newCapacity == 0)
    {
        FrameworkFree(data);
        data = nullptr;
    }
    else
    {
        u8* moved = static_cast<u8*>(FrameworkRealloc(data, newCapacity));
        if (!moved)
            return false;
        data = moved;
    }
    capacity = newCapacity;
    if (size > capacity)
        size = capacity;
    if (position > capacity)
        position = capacity;
    return true;
}

bool MemoryStream::Compact()
{
    return SetCapacity(size);
}

void MemoryStream::SetSize(u32 newSize)
{
    size = newSize < capacity ? newSize : capacity;
}

void MemoryStream::Clear()
{
    FrameworkFree(data);
    data = nullptr;
    capacity = size = position = 0;
}
