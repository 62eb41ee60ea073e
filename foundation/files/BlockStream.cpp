#include "foundation/files/BlockStream.h"

#include "foundation/files/IdxFileEntry.h"
#include "foundation/files/IdxFileSystem.h"

namespace
{
// Stream offsets are signed 32-bit: bytes further into the data stream cannot be reached.
constexpr u32 LargestOffset = 0x7FFFFFFF;
constexpr u16 NoBlock = IdxFileSystem::NoBlock;
} // namespace

BlockStream::BlockStream(IdxFileEntry* entry) : entry(entry), currentBlock(entry->FirstBlock()) {}

IdxFileSystem* BlockStream::Container() const
{
    IdxFileSystem* container = entry->Container();
    return container && container->BlockSize() > 0 ? container : nullptr;
}

u32 BlockStream::Size() const
{
    return entry->Size();
}

u16 BlockStream::Locate(bool extend)
{
    IdxFileSystem* container = Container();
    if (!container)
        return NoBlock;
    u16 first = entry->FirstBlock();
    if (first == NoBlock)
    {
        if (!extend)
            return NoBlock;
        first = container->AllocBlock();
        if (first == NoBlock)
            return NoBlock;
        entry->SetFirstBlock(first);
    }
    currentBlock = container->Walk(first, position / container->BlockSize(), extend);
    return currentBlock;
}

bool BlockStream::PlaceData()
{
    IdxFileSystem* container = Container();
    if (!container || !container->DataStream() || currentBlock == NoBlock)
        return false;
    u32 offset = static_cast<u32>(currentBlock) * container->BlockSize() + position % container->BlockSize();
    if (offset > LargestOffset)
        return false;
    container->DataStream()->Seek(static_cast<i32>(offset), 0);
    return true;
}

void BlockStream::Seek(i32 offset, int origin)
{
    IdxFileSystem* container = Container();
    if (!container)
        return;
    u32 target = 0;
    if (origin == FromStart || origin == FromCurrent || origin == FromEnd)
        SeekTarget(offset, origin, position, entry->Size(), target);
    u32 oldIndex = position / container->BlockSize();
    u32 newIndex = target / container->BlockSize();
    position = target;
    if (newIndex < oldIndex)
        currentBlock = container->Walk(entry->FirstBlock(), newIndex, false);
    else if (newIndex > oldIndex)
    {
        // Moving forwards extends the chain up to the new position, so a seek past the end of a
        // file allocates its blocks.
        if (currentBlock == NoBlock)
            Locate(true);
        else
            currentBlock = container->Walk(currentBlock, newIndex - oldIndex, true);
    }
    PlaceData();
}

u32 BlockStream::Read(void* buffer, u32 count)
{
    u32 size = entry->Size();
    if (count == 0 || position >= size)
        return 0;
    if (count > size - position)
        count = size - position;
    IdxFileSystem* container = Container();
    if (!container || !container->DataStream())
        return 0;
    if (currentBlock == NoBlock && Locate(false) == NoBlock)
        return 0;

    IOStream& data = *container->DataStream();
    u32 blockSize = container->BlockSize();
    u8* out = static_cast<u8*>(buffer);
    u32 total = 0;
    while (total < count)
    {
        if (!PlaceData())
            break;
        u32 offset = position % blockSize;
        u32 chunk = blockSize - offset;
        if (chunk > count - total)
            chunk = count - total;
        u32 got = data.Read(out + total, chunk);
        total += got;
        position += got;
        if (got < chunk)
            break;
        // A read that ends exactly at a block's end moves on to the next block, as a write does.
        if (offset + got == blockSize)
        {
            currentBlock = container->NextBlock(currentBlock);
            // The chain ended before the file's size: there is nothing more to read.
            if (currentBlock == NoBlock)
                break;
        }
    }
    return total;
}

u32 BlockStream::Write(const void* buffer, u32 count)
{
    if (count == 0)
        return 0;
    IdxFileSystem* container = Container();
    if (!container || !container->DataStream())
    {
        MarkWriteFailed();
        return 0;
    }
    container->MarkDirty();
    if (currentBlock == NoBlock && Locate(true) == NoBlock)
    {
        MarkWriteFailed();
        return 0;
    }

    IOStream& data = *container->DataStream();
    u32 blockSize = container->BlockSize();
    const u8* in = static_cast<const u8*>(buffer);
    u32 total = 0;
    while (total < count)
    {
        if (!PlaceData())
            break;
        u32 offset = position % blockSize;
        u32 chunk = blockSize - offset;
        if (chunk > count - total)
            chunk = count - total;
        u32 put = data.Write(in + total, chunk);
        total += put;
        position += put;
        if (put < chunk)
            break;
        // Filling a block to its end takes the next one at once, allocating it at the chain's end;
        // when none can be had the rest of the write is short.
        if (offset + put == blockSize)
        {
            currentBlock = container->Walk(currentBlock, 1, true);
            if (currentBlock == NoBlock)
                break;
        }
    }
    if (position > entry->Size())
        entry->SetFileSize(position);
    if (total < count)
        MarkWriteFailed();
    return total;
}

void BlockStream::Truncate()
{
    IdxFileSystem* container = Container();
    if (!container || position > entry->Size())
        return;
    if (currentBlock == NoBlock)
        Locate(false);
    if (currentBlock != NoBlock)
    {
        u16 next = container->NextBlock(currentBlock);
        if (next != NoBlock)
        {
            container->EndChainAt(currentBlock);
            container->FreeChain(next);
        }
    }
    entry->SetFileSize(position);
    container->MarkDirty();
}
