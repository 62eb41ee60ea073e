#include "foundation/streams/MemoryStream.h"

#include "foundation/memory/Heap.h"

#include <cstring>

MemoryStream::MemoryStream(u32 initialCapacity)
{
    ReadDirectlyFrom(&bytes);
    WriteDirectlyTo(&bytes);
    if (initialCapacity == 0)
        return;
    bytes.data = static_cast<u8*>(FrameworkAlloc(initialCapacity));
    if (bytes.data)
        bytes.capacity = initialCapacity;
}

MemoryStream::~MemoryStream()
{
    FrameworkFree(bytes.data);
}

u32 MemoryStream::Read(void* buffer, u32 count)
{
    if (bytes.position >= bytes.size)
        return 0;
    if (count > bytes.size - bytes.position)
        count = bytes.size - bytes.position;
    if (count == 0)
        return 0;
    std::memcpy(buffer, bytes.data + bytes.position, count);
    bytes.position += count;
    return count;
}

u32 MemoryStream::Write(const void* buffer, u32 count)
{
    if (count == 0)
        return 0;
    // The end of the write and the growth reserve must stay within 32 bits; a seek far beyond the
    // end cannot be allowed to wrap the new capacity below the position.
    if (!GrowTo(static_cast<u64>(bytes.position) + count))
    {
        MarkWriteFailed();
        return 0;
    }
    // The gap left by a seek beyond the end holds zeros rather than stale heap bytes.
    if (bytes.position > bytes.size)
        std::memset(bytes.data + bytes.size, 0, bytes.position - bytes.size);
    std::memcpy(bytes.data + bytes.position, buffer, count);
    bytes.position += count;
    if (bytes.position > bytes.size)
        bytes.size = bytes.position;
    return count;
}

bool MemoryStream::MakeRoom(u32 count)
{
    // Only a write that continues the content; after a seek beyond the end, Write fills the gap.
    return bytes.position <= bytes.size && GrowTo(static_cast<u64>(bytes.position) + count);
}

bool MemoryStream::GrowTo(u64 end)
{
    if (end <= bytes.capacity)
        return true;
    u64 grown = end + 256;
    if (grown > 0xFFFFFFFFu)
        return false;
    u8* bigger = static_cast<u8*>(FrameworkRealloc(bytes.data, static_cast<u32>(grown)));
    if (!bigger)
        return false;
    bytes.data = bigger;
    bytes.capacity = static_cast<u32>(grown);
    return true;
}

void MemoryStream::Seek(i32 offset, int origin)
{
    u32 target;
    if (SeekTarget(offset, origin, bytes.position, bytes.size, target))
        bytes.position = target;
}

void MemoryStream::Truncate()
{
    if (SetCapacity(bytes.position))
        return;
    // The buffer could not be reallocated: at least the content ends at the position.
    if (bytes.size > bytes.position)
        bytes.size = bytes.position;
}

bool MemoryStream::SetCapacity(u32 newCapacity)
{
    if (newCapacity == bytes.capacity)
    {
        if (bytes.size > bytes.capacity)
            bytes.size = bytes.capacity;
        if (bytes.position > bytes.capacity)
            bytes.position = bytes.capacity;
        return true;
    }
    if (newCapacity == 0)
    {
        FrameworkFree(bytes.data);
        bytes.data = nullptr;
    }
    else
    {
        u8* moved = static_cast<u8*>(FrameworkRealloc(bytes.data, newCapacity));
        if (!moved)
            return false;
        bytes.data = moved;
    }
    bytes.capacity = newCapacity;
    if (bytes.size > bytes.capacity)
        bytes.size = bytes.capacity;
    if (bytes.position > bytes.capacity)
        bytes.position = bytes.capacity;
    return true;
}

bool MemoryStream::Compact()
{
    return SetCapacity(bytes.size);
}

void MemoryStream::SetSize(u32 newSize)
{
    bytes.size = newSize < bytes.capacity ? newSize : bytes.capacity;
}

void MemoryStream::Clear()
{
    FrameworkFree(bytes.data);
    bytes.data = nullptr;
    bytes.capacity = bytes.size = bytes.position = 0;
}
