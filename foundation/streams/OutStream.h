#pragma once

// The writing side of a stream.
//
// Write is the one operation a stream must provide. Every helper here writes through WriteBytes,
// which sets the sticky WriteFailed flag when the stream took fewer bytes than it was given, so
// that a writer can emit a whole image and test once at the end. Implementations of Write call
// MarkWriteFailed themselves when they move fewer bytes than asked, so that callers of Write
// directly are covered as well.

#include "foundation/Types.h"
#include "foundation/streams/Stream.h"
#include "foundation/streams/StreamBytes.h"

#include <cstring>

class InStream;
class Serializable;

class OutStream : public virtual Stream
{
public:
    // Cuts the stream at the current position; does nothing in the base.
    virtual void Truncate();
    // Writes up to `count` bytes; returns how many were written.
    virtual u32 Write(const void* buffer, u32 count) = 0;

    // Writes all `count` bytes or sets WriteFailed; true when all were written.
    bool WriteBytes(const void* buffer, u32 count)
    {
        if (direct && count > 0 && direct->CanWrite(count))
        {
            std::memcpy(direct->data + direct->position, buffer, count);
            Wrote(count);
            return true;
        }
        return WriteBytesThroughWrite(buffer, count);
    }

    OutStream& WriteU8(u8 value)
    {
        if (direct && direct->CanWrite(1))
        {
            direct->data[direct->position] = value;
            Wrote(1);
            return *this;
        }
        WriteBytesThroughWrite(&value, 1);
        return *this;
    }
    OutStream& WriteI16(i16 value) { return WriteU16(static_cast<u16>(value)); }
    OutStream& WriteU16(u16 value)
    {
        u8 bytes[2] = {static_cast<u8>(value), static_cast<u8>(value >> 8)};
        WriteBytes(bytes, 2);
        return *this;
    }
    OutStream& WriteU32(u32 value)
    {
        u8 bytes[4] = {static_cast<u8>(value), static_cast<u8>(value >> 8), static_cast<u8>(value >> 16),
                       static_cast<u8>(value >> 24)};
        WriteBytes(bytes, 4);
        return *this;
    }
    // Writes the text in the stored form of a String: u16 length + 1, the bytes and a 0 byte. A null
    // text is stored as a String without buffer, the capacity 0 alone; a text longer than a String
    // can hold is cut to 65534 bytes.
    OutStream& WriteText(const char* text);
    // Writes the text's bytes without the terminating NUL; an empty or null text writes nothing.
    OutStream& WriteCText(const char* text);
    // Calls the object's Write with this stream.
    OutStream& WriteObject(const Serializable& object);

    // Copies the rest of `source` into this stream in chunks of 512 bytes until a Read returns 0.
    // False when this stream took fewer bytes than it was given.
    [[nodiscard]] bool CopyFrom(InStream& source);

    bool WriteFailed() const { return writeFailed; }
    void ClearWriteFailed() { writeFailed = false; }
    void MarkWriteFailed() { writeFailed = true; }

protected:
    // A stream whose bytes lie in memory lets the typed writers put them directly (see
    // StreamBytes); its Write must then be exactly the copy into them when they fit, and final.
    void WriteDirectlyTo(StreamBytes* bytes) { direct = bytes; }

private:
    bool WriteBytesThroughWrite(const void* buffer, u32 count);
    void Wrote(u32 count)
    {
        direct->position += count;
        if (direct->position > direct->size)
            direct->size = direct->position;
    }

    StreamBytes* direct = nullptr;
    bool writeFailed = false;
};
