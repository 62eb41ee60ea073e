#pragma once

// The writing side of a stream.
//
// Write is the one operation a stream must provide. Every helper here writes through WriteBytes,
// which sets the sticky WriteFailed flag when the stream took fewer bytes than it was given, so
// that a writer can emit a whole image and test once at the end. Implementations of Write call
// MarkWriteFailed themselves when they move fewer bytes than asked, so that callers of Write
// directly are covered as well.
//
// A save image is thousands of one- and two-byte fields. Where a writer knows how many bytes a
// group of fields takes (the quantities of a stock, the heights of a wall's pieces), WriteRun
// stores the whole group with one bounds check: the fields go straight into a memory stream's
// buffer through the Store helpers of StoredFields.h, without a test per field.

#include "foundation/Types.h"
#include "foundation/Verify.h"
#include "foundation/streams/StoredFields.h"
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
    // Pushes everything written so far through to lasting storage, so that it survives a power
    // failure once this returns true. Streams that hold nothing back (memory, data blocks) have
    // nothing to do and return true; a native file asks the device to write out its buffers.
    [[nodiscard]] virtual bool Flush();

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
        return WriteRun(1, [value](u8* at) { return StoreU8(at, value); });
    }
    OutStream& WriteI16(i16 value) { return WriteU16(static_cast<u16>(value)); }
    OutStream& WriteU16(u16 value)
    {
        return WriteRun(2, [value](u8* at) { return StoreU16(at, value); });
    }
    OutStream& WriteU32(u32 value)
    {
        return WriteRun(4, [value](u8* at) { return StoreU32(at, value); });
    }
    // Writes the text in the stored form of a String: u16 length + 1, the bytes and a 0 byte. A null
    // text is stored as a String without buffer, the capacity 0 alone; a text longer than a String
    // can hold is cut to 65534 bytes.
    OutStream& WriteText(const char* text);
    // Writes the text's bytes without the terminating NUL; an empty or null text writes nothing.
    OutStream& WriteCText(const char* text);
    // Calls the object's Write with this stream.
    OutStream& WriteObject(const Serializable& object);

    // Writes a run of exactly `count` bytes that `store` puts in place: it is called once with a
    // pointer to `count` writable bytes and returns the end of what it stored, which must be that
    // pointer plus `count`. A stream that keeps its bytes in memory hands out its own buffer (grown
    // once when the run does not fit); any other stream gets a scratch copy written with one
    // Write. When the scratch cannot be had, nothing is written and WriteFailed is set.
    template <class Store> OutStream& WriteRun(u32 count, Store store)
    {
        if (u8* at = Claim(count))
        {
            Verify(store(at) == at + count);
            return *this;
        }
        WriteRunThroughScratch(count, &StoreThrough<Store>, &store);
        return *this;
    }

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
    // Such a stream may grow its buffer so that `count` bytes can be written at the position as
    // Write would (CanWrite holds afterwards); false when it cannot, and in the base.
    virtual bool MakeRoom(u32 count);

private:
    // The `count` bytes at the position of a stream in memory, counted as written for the caller to
    // fill; null when the stream is not one or its buffer cannot grow.
    u8* Claim(u32 count)
    {
        if (!direct || count == 0 || !(direct->CanWrite(count) || MakeRoom(count)))
            return nullptr;
        u8* at = direct->data + direct->position;
        Wrote(count);
        return at;
    }
    template <class Store> static u8* StoreThrough(void* store, u8* at)
    {
        return (*static_cast<Store*>(store))(at);
    }
    void WriteRunThroughScratch(u32 count, u8* (*storeThrough)(void*, u8*), void* store);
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
