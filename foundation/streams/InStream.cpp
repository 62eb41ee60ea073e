/*
 * Provides the slow paths behind InStream's typed readers, block reads and copies, all built on
 * the virtual Read.
 */
#include "foundation/streams/InStream.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/Serializable.h"
#include "foundation/text/String.h"

#include <cstring>
#include <utility>

u32 InStream::ReadBlock(DataBlock& block, u32 offset, u32 count)
{
    u32 size = block.Size();
    // An offset at or past the end reads nothing. Otherwise the count is clamped to the bytes that
    // remain.
    if (offset >= size)
        return 0;
    if (count > size - offset)
        count = size - offset;
    u8* data = static_cast<u8*>(block.Lock());
    u32 done = data ? Read(data + offset, count) : 0;
    block.Unlock();
    return done;
}

u32 InStream::ReadAll(DataBlock& block)
{
    return ReadBlock(block, 0, block.Size());
}

bool InStream::ReadExactThroughRead(void* buffer, u32 count)
{
    u8* bytes = static_cast<u8*>(buffer);
    u32 done = 0;
    // A stream may hand out fewer bytes than asked before its end (a window at a chunk edge).
    while (done < count)
    {
        u32 got = Read(bytes + done, count - done);
        if (got == 0)
            break;
        done += got;
    }
    if (done == count)
        return true;
    // The missing bytes are zeroed so that typed readers decode them as 0. Example: one byte read
    // of a u16 gives only its low byte.
    std::memset(bytes + done, 0, count - done);
    readFailed = true;
    return false;
}

u8 InStream::ReadU8ThroughRead()
{
    u8 byte[1];
    ReadExactThroughRead(byte, 1);
    return byte[0];
}

u16 InStream::ReadU16ThroughRead()
{
    u8 bytes[2];
    ReadExactThroughRead(bytes, 2);
    return static_cast<u16>(bytes[0] | bytes[1] << 8);
}

u32 InStream::ReadU32ThroughRead()
{
    u8 bytes[4];
    ReadExactThroughRead(bytes, 4);
    return static_cast<u32>(bytes[0]) | static_cast<u32>(bytes[1]) << 8 | static_cast<u32>(bytes[2]) << 16 |
           static_cast<u32>(bytes[3]) << 24;
}

String& InStream::ReadString(String& out)
{
    bool failedBefore = readFailed;
    // The flag is cleared so that only a failure inside this String read decides whether `out` is
    // replaced. The earlier state is restored afterwards.
    readFailed = false;
    String text;
    text.Read(*this);
    // The text read is handed over whole: its buffer is already exactly the stored one.
    if (!readFailed)
        out = std::move(text);
    readFailed = readFailed || failedBefore;
    return out;
}

InStream& InStream::ReadObject(Serializable& object)
{
    object.Read(*this);
    return *this;
}

bool InStream::CopyTo(OutStream& destination)
{
    u8 buffer[4096];
    return CopyThrough(destination, buffer, sizeof buffer);
}

bool InStream::CopyThrough(OutStream& destination, u8* buffer, u32 bufferSize)
{
    for (;;)
    {
        // A Read of 0 is the end and counts as success. A destination that takes fewer bytes than
        // given stops the copy.
        u32 got = Read(buffer, bufferSize);
        if (got == 0)
            return true;
        if (!destination.WriteBytes(buffer, got))
            return false;
    }
}
