/*
 * Implements the reference-counted contents of one in-memory file and a stream that reads and
 * writes those contents through its own position. Each stream retains the record when made and
 * releases it when deleted, so the bytes stay alive while any stream still holds them. The last
 * Release frees both the buffer and the record. Writes grow the buffer through Reserve, raise
 * size, and zero-fill any gap left by seeking past the end.
 */
#include "foundation/files/MemoryFileStream.h"

#include "foundation/memory/Heap.h"

#include <cstring>

void MemoryFileRecord::Release()
{
    // The count starts at 1 for the file system's own reference, so a file with two open streams
    // needs three releases before it is freed.
    if (--references > 0)
        return;
    FrameworkFree(data);
    delete this;
}

bool MemoryFileRecord::Reserve(u32 needed)
{
    if (needed <= capacity)
        return true;
    // A little slack, as memory streams keep, so that runs of small writes do not reallocate each time.
    u32 grown = needed <= 0xFFFFFFFFu - 256 ? needed + 256 : needed;
    void* block = FrameworkRealloc(data, grown);
    if (!block)
        return false;
    data = static_cast<u8*>(block);
    capacity = grown;
    return true;
}

MemoryFileStream::MemoryFileStream(MemoryFileRecord* record, bool readable, bool writable)
    : record(record), readable(readable), writable(writable)
{
    record->Retain();
}

MemoryFileStream::~MemoryFileStream()
{
    record->Release();
}

void MemoryFileStream::Seek(i32 offset, int origin)
{
    i64 base;
    switch (origin)
    {
    case 0:
        base = 0;
        break;
    case 1:
        base = position;
        break;
    case 2:
        base = record->size;
        break;
    default:
        return;
    }
    i64 target = base + offset;
    // The target is clamped into the u32 range: position 10 with offset -20 from origin 1 gives
    // -10, which is stored as 0.
    position = target < 0 ? 0 : target > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<u32>(target);
}

u32 MemoryFileStream::Size() const
{
    return record->size;
}

u32 MemoryFileStream::Tell() const
{
    return position;
}

u32 MemoryFileStream::Read(void* buffer, u32 count)
{
    // A position sought past the end reads nothing, so the subtraction below never wraps.
    if (!readable || !buffer || position >= record->size)
        return 0;
    u32 available = record->size - position;
    u32 n = count < available ? count : available;
    std::memcpy(buffer, record->data + position, n);
    position += n;
    return n;
}

u32 MemoryFileStream::Write(const void* buffer, u32 count)
{
    if (!buffer || count == 0)
        return 0;
    u32 end = position + count;
    // The overflow test runs before Reserve, so a wrapped end is never reserved: position
    // 0xFFFFFFF0 plus count 0x20 would otherwise give 16.
    if (!writable || count > 0xFFFFFFFFu - position || !record->Reserve(end))
    {
        MarkWriteFailed();
        return 0;
    }
    // Bytes between the old end and a position sought beyond it read as zeros.
    if (position > record->size)
        std::memset(record->data + record->size, 0, position - record->size);
    std::memcpy(record->data + position, buffer, count);
    position = end;
    if (end > record->size)
        record->size = end;
    return count;
}

void MemoryFileStream::Truncate()
{
    // Only size shrinks. Capacity and the old bytes stay, so a later write past the new end reuses
    // the buffer.
    if (writable && position < record->size)
        record->size = position;
}
