#pragma once

// A readable and writable stream over one growable buffer from the framework heap. The save path
// writes the whole object image into one and copies it to the file in one pass.
//
// Writing beyond the capacity grows the buffer to the end of the write plus 256 bytes, so a long
// run of small writes reallocates at most once per 256 bytes. When the buffer cannot grow, or the
// write would end beyond the 32-bit range, nothing is written, Write returns 0, WriteFailed is set
// and the buffer, capacity and contents stay as they were. A write after a seek beyond the end
// fills the gap with zeros, so no stale heap bytes reach an image.
//
// The typed readers and writers of its two sides work on its bytes directly (StreamBytes); Read
// and Write are final so that they stay the same copies.

#include "foundation/Types.h"
#include "foundation/streams/IOStream.h"

class MemoryStream : public IOStream
{
public:
    // A buffer of the initial capacity, or none for 0 or when the heap could not supply it (the
    // capacity is then 0).
    explicit MemoryStream(u32 initialCapacity = 0);
    ~MemoryStream() override;

    u32 Read(void* buffer, u32 count) final;
    u32 Write(const void* buffer, u32 count) final;
    void Seek(i32 offset, int origin) override;
    u32 Size() const override { return bytes.size; }
    u32 Tell() const override { return bytes.position; }
    // Cuts the stream at the position: capacity and size become at most the position.
    void Truncate() override;

    // Reallocates the buffer to exactly `capacity` bytes (freed for 0); size and position are
    // limited to it. False when the heap could not supply it; nothing changes then.
    [[nodiscard]] bool SetCapacity(u32 capacity);
    // Shrinks the capacity to the size; false when the heap could not move the buffer (it stays).
    bool Compact();
    // Sets the size, at most the capacity.
    void SetSize(u32 size);
    // Frees the buffer; the stream is empty at position 0.
    void Clear();

    u8* Data() const { return bytes.data; }
    u32 Capacity() const { return bytes.capacity; }

protected:
    bool MakeRoom(u32 count) final;

private:
    // Grows the buffer, as Write does, so that it reaches at least `end`; false when the heap
    // refuses or the end with the reserve leaves 32 bits (nothing changes then).
    bool GrowTo(u64 end);

    StreamBytes bytes;
};
