#pragma once

// The reading side of a stream.
//
// Read is the one operation a stream must provide; everything else is built on it. The typed
// readers decode little-endian values. When the stream holds fewer bytes than a typed reader needs,
// the missing bytes count as 0 and the sticky ReadFailed flag is set, so that a loader can read a
// whole record and test once at the end whether the stream was long enough. A short Read by itself
// is no failure: it is how the end of a stream shows.

#include "foundation/Types.h"
#include "foundation/streams/Stream.h"
#include "foundation/streams/StreamBytes.h"

#include <cstring>

class DataBlock;
class OutStream;
class Serializable;
class String;

class InStream : public virtual Stream
{
public:
    // Reads up to `count` bytes into the block at `offset`, with the block locked; the count is
    // limited to the bytes the block has from `offset` on. Returns the bytes read.
    virtual u32 ReadBlock(DataBlock& block, u32 offset, u32 count);
    // ReadBlock of the whole block from offset 0.
    virtual u32 ReadAll(DataBlock& block);
    // Reads up to `count` bytes; returns how many were read, 0 at the end.
    virtual u32 Read(void* buffer, u32 count) = 0;

    u8 ReadU8()
    {
        if (direct && direct->CanRead(1))
            return direct->data[direct->position++];
        return ReadU8ThroughRead();
    }
    i16 ReadI16() { return static_cast<i16>(ReadU16()); }
    u16 ReadU16()
    {
        if (direct && direct->CanRead(2))
        {
            const u8* bytes = direct->data + direct->position;
            direct->position += 2;
            return static_cast<u16>(bytes[0] | bytes[1] << 8);
        }
        return ReadU16ThroughRead();
    }
    u32 ReadU32()
    {
        if (direct && direct->CanRead(4))
        {
            const u8* bytes = direct->data + direct->position;
            direct->position += 4;
            return static_cast<u32>(bytes[0]) | static_cast<u32>(bytes[1]) << 8 |
                   static_cast<u32>(bytes[2]) << 16 | static_cast<u32>(bytes[3]) << 24;
        }
        return ReadU32ThroughRead();
    }
    // Reads exactly `count` bytes or sets ReadFailed; true when all were read.
    bool ReadExact(void* buffer, u32 count)
    {
        if (direct && direct->CanRead(count))
        {
            if (count > 0)
                std::memcpy(buffer, direct->data + direct->position, count);
            direct->position += count;
            return true;
        }
        return ReadExactThroughRead(buffer, count);
    }

    // Reads one stored String and assigns it to `out`; a stored form that the stream cuts short
    // sets ReadFailed and leaves `out` unchanged.
    String& ReadString(String& out);
    // Calls the object's Read with this stream.
    InStream& ReadObject(Serializable& object);

    // Copies the rest of this stream into `destination` in chunks of 4096 bytes until a Read
    // returns 0. False when the destination took fewer bytes than it was given (a full disk, a
    // memory stream that could not grow); the copy stops there.
    [[nodiscard]] bool CopyTo(OutStream& destination);
    // The copy loop behind CopyTo and OutStream::CopyFrom, through the caller's buffer.
    [[nodiscard]] bool CopyThrough(OutStream& destination, u8* buffer, u32 bufferSize);

    // The bytes from the position to the end when the stream keeps them in memory (see
    // ReadDirectlyFrom), their count in available; null, with available 0, for any other stream.
    // A reader that takes them in place moves the position on with Skip.
    const u8* BytesInMemory(u32& available) const
    {
        if (!direct)
        {
            available = 0;
            return nullptr;
        }
        u32 at = direct->position < direct->size ? direct->position : direct->size;
        available = direct->size - at;
        return direct->data + at;
    }

    // Whether the stream's bytes lie in memory (see ReadDirectlyFrom; a window asks its base), so
    // that reading it needs no buffer in front of it.
    virtual bool HoldsItsBytes() const { return direct != nullptr; }
    // The `count` bytes at `offset` from the start, in place, when the stream keeps them in memory
    // and has them all (a window asks its base); null otherwise. The position does not move. The
    // pointer is good until the stream is next written to, so readers ask again for every read.
    virtual const u8* BytesAt(u32 offset, u32 count) const
    {
        if (!direct || offset > direct->size || direct->size - offset < count)
            return nullptr;
        return direct->data + offset;
    }

    bool ReadFailed() const { return readFailed; }
    void ClearReadFailed() { readFailed = false; }
    // For readers built on top of the stream (stored forms with lengths and counts) that find the
    // stream too short or its data impossible.
    void MarkReadFailed() { readFailed = true; }

protected:
    // A stream whose bytes lie in memory lets the typed readers take them directly (see
    // StreamBytes); its Read must then be exactly the copy from them, and final.
    void ReadDirectlyFrom(StreamBytes* bytes) { direct = bytes; }

private:
    u8 ReadU8ThroughRead();
    u16 ReadU16ThroughRead();
    u32 ReadU32ThroughRead();
    bool ReadExactThroughRead(void* buffer, u32 count);

    StreamBytes* direct = nullptr;
    bool readFailed = false;
};
