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

u32 BlockStream::Transfer(u8* out, const u8* in, u32 count)
{
    // Block by block from the position: the rest of the current block, whole blocks, the remainder.
    // A transfer that ends exactly at a block's end moves on to the next block already; a write
    // allocates it at the chain's end, a read stops when the chain ends there.
    IdxFileSystem* container = Container();
    IOStream& data = *container->DataStream();
    u32 blockSize = container->BlockSize();
    u32 total = 0;
    while (total < count && PlaceData())
    {
        u32 offset = position % blockSize;
        u32 chunk = blockSize - offset;
        if (chunk > count - total)
            chunk = count - total;
        u32 moved = out ? data.Read(out + total, chunk) : data.Write(in + total, chunk);
        total += moved;
        position += moved;
        if (moved < chunk)
            break;
        if (offset + moved == blockSize)
        {
            currentBlock = out ? container->NextBlock(currentBlock) : container->Walk(currentBlock, 1, true);
            if (currentBlock == NoBlock)
                break;
        }
    }
    return total;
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
    // A chain that ends before the file's size gives what it holds.
    if (currentBlock == NoBlock && Locate(false) == NoBlock)
        return 0;
    return Transfer(static_cast<u8*>(buffer), nullptr, count);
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
    // When no block can be had for the rest, the write is short.
    u32 total = Transfer(nullptr, static_cast<const u8*>(buffer), count);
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
