/*
 * Gives the base stream its default behaviour: position and size are 0 and Seek ignores its
 * arguments, so IsEof holds and Remaining is 0. Rewind, Skip, SkipBack, IsEof and Remaining use
 * only the virtual Seek, Tell and Size of the derived stream.
 */
#include "foundation/streams/Stream.h"

Stream::~Stream() = default;

void Stream::Rewind()
{
    Seek(0, FromStart);
}

void Stream::Seek(i32, int) {}

u32 Stream::Size() const
{
    return 0;
}

u32 Stream::Tell() const
{
    return 0;
}

bool Stream::IsEof() const
{
    return Tell() >= Size();
}

Stream& Stream::Skip(u32 count)
{
    // Seek takes a signed offset; larger skips go in two steps.
    while (count > 0x7FFFFFFFu)
    {
        // Example: Skip(0x80000000) seeks 0x7FFFFFFF here, then 1 below.
        Seek(0x7FFFFFFF, FromCurrent);
        count -= 0x7FFFFFFFu;
    }
    Seek(static_cast<i32>(count), FromCurrent);
    return *this;
}

Stream& Stream::SkipBack(u32 count)
{
    while (count > 0x7FFFFFFFu)
    {
        Seek(-0x7FFFFFFF, FromCurrent);
        count -= 0x7FFFFFFFu;
    }
    Seek(-static_cast<i32>(count), FromCurrent);
    return *this;
}

u32 Stream::Remaining() const
{
    u32 size = Size();
    u32 position = Tell();
    return position >= size ? 0 : size - position;
}

bool Stream::SeekTarget(i32 offset, int origin, u32 position, u32 end, u32& target)
{
    // Unsigned arithmetic: a move before the start wraps instead of being undefined.
    switch (origin)
    {
    case FromStart:
        target = static_cast<u32>(offset);
        return true;
    case FromCurrent:
        // Example: position 10 and offset -20 give 0xFFFFFFF6, a position beyond any end.
        target = position + static_cast<u32>(offset);
        return true;
    case FromEnd:
        target = end + static_cast<u32>(offset);
        return true;
    default:
        return false;
    }
}
