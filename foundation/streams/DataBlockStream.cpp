/*
 * Reads and writes a DataBlock at its own position through Get and Put, whose return values say
 * how many bytes were moved. The block's size bounds seeking.
 */
#include "foundation/streams/DataBlockStream.h"

#include "foundation/memory/DataBlock.h"

DataBlockStream::DataBlockStream(DataBlock& block) : block(block) {}

u32 DataBlockStream::Read(void* buffer, u32 count)
{
    u32 done = block.Get(buffer, position, count);
    position += done;
    return done;
}

u32 DataBlockStream::Write(const void* buffer, u32 count)
{
    u32 done = block.Put(buffer, position, count);
    position += done;
    // A write cut short by the block's end sets the sticky WriteFailed flag.
    if (done < count)
        MarkWriteFailed();
    return done;
}

void DataBlockStream::Truncate() {}

void DataBlockStream::Seek(i32 offset, int origin)
{
    u32 target;
    if (SeekTarget(offset, origin, position, block.Size(), target))
        position = target;
}

u32 DataBlockStream::Size() const
{
    return block.Size();
}
