#include "foundation/streams/WindowStream.h"

#include "foundation/memory/DataBlock.h"

WindowStream::WindowStream(InStream& base, u32 offset, u32 length)
    : base(base), offset(offset), length(length)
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

void WindowStream::Seek(i32 seekOffset, int origin)
{
    u32 target;
    if (SeekTarget(seekOffset, origin, position, length, target))
        position = target;
}
