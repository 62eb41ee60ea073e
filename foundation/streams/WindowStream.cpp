/*
 * A window maps its own position onto offset + position in the base stream. When the base holds
 * its bytes in memory, reads copy them directly through BytesAt. Otherwise PrepareRead clamps the
 * count to the window and seeks the base before each Read or ReadBlock, and the window's position
 * advances by what the base actually delivered. A small static free list recycles the storage of
 * deleted windows for the class's operator new.
 */
#include "foundation/streams/WindowStream.h"

#include "foundation/memory/DataBlock.h"

#include <cstring>

namespace
{
// Deleted windows kept for reuse; an archive's reader has one or two open at a time.
constexpr u32 KeptWindows = 4;
void* keptWindows[KeptWindows];
u32 keptWindowCount = 0;
} // namespace

void* WindowStream::operator new(std::size_t size)
{
    // Only blocks of exactly a WindowStream's size are reused or kept; any other size goes to the
    // global heap.
    if (size == sizeof(WindowStream) && keptWindowCount > 0)
        return keptWindows[--keptWindowCount];
    return ::operator new(size);
}

void WindowStream::operator delete(void* block, std::size_t size) noexcept
{
    if (block && size == sizeof(WindowStream) && keptWindowCount < KeptWindows)
    {
        keptWindows[keptWindowCount++] = block;
        return;
    }
    ::operator delete(block);
}

WindowStream::WindowStream(InStream& base, u32 offset, u32 length)
    : base(base), offset(offset), length(length), inMemory(base.HoldsItsBytes())
{
}

u32 WindowStream::PrepareRead(u32 wanted)
{
    if (position >= length)
        return 0;
    u64 start = static_cast<u64>(offset) + position;
    if (start > 0x7FFFFFFFu)
        return 0;
    base.Seek(static_cast<i32>(start), FromStart);
    u32 left = length - position;
    return wanted < left ? wanted : left;
}

u32 WindowStream::Read(void* buffer, u32 count)
{
    if (inMemory && position < length)
    {
        u32 left = length - position;
        u32 wanted = count < left ? count : left;
        // When the base cannot hand out that range in place, the read falls through to the seeking
        // path below.
        if (const u8* bytes = BytesAt(position, wanted))
        {
            std::memcpy(buffer, bytes, wanted);
            position += wanted;
            return wanted;
        }
    }
    count = PrepareRead(count);
    if (count == 0)
        return 0;
    u32 done = base.Read(buffer, count);
    position += done;
    return done;
}

u32 WindowStream::ReadBlock(DataBlock& block, u32 blockOffset, u32 count)
{
    count = PrepareRead(count);
    if (count == 0)
        return 0;
    u32 done = base.ReadBlock(block, blockOffset, count);
    position += done;
    return done;
}

u32 WindowStream::ReadAll(DataBlock& block)
{
    return ReadBlock(block, 0, block.Size());
}

const u8* WindowStream::BytesAt(u32 at, u32 count) const
{
    // Only bytes inside the window, and only where a read could reach them (see PrepareRead).
    if (at > length || length - at < count)
        return nullptr;
    u64 start = static_cast<u64>(offset) + at;
    // The last byte must lie below 2 GB, the same limit PrepareRead puts on the start of a read.
    if (start + count > 0x80000000u)
        return nullptr;
    return base.BytesAt(static_cast<u32>(start), count);
}

void WindowStream::Seek(i32 seekOffset, int origin)
{
    u32 target;
    if (SeekTarget(seekOffset, origin, position, length, target))
        position = target;
}
