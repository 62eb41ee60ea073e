#pragma once

// A read buffer in front of another stream that is slow to call: a file, where every read and every
// seek is a call to the system (and on the device a trip to slow storage). Reads are served from
// the buffer when its bytes cover them; otherwise the buffer is filled from the base stream at the
// reading position, in one seek and as few reads as the base needs. A read at least as large as
// the buffer goes to the base directly. Seeking only moves this stream's own position.
//
// The base stream is not owned and must outlive this one; nothing else may change its bytes while
// this stream is used (its position may be moved freely: every fill seeks it first). The size is
// the base's when this stream is made. Without the buffer (the heap refused it) every read goes to
// the base, as it would without this stream.

#include "foundation/streams/InStream.h"

class BufferedInStream : public InStream
{
public:
    BufferedInStream(InStream& base, u32 capacity);
    ~BufferedInStream() override;

    u32 Read(void* buffer, u32 count) override;
    void Seek(i32 offset, int origin) override;
    u32 Size() const override { return size; }
    u32 Tell() const override { return position; }

private:
    // Reads up to count bytes of the base at `at` into `into`; the bytes read.
    u32 ReadBase(u32 at, u8* into, u32 count);

    InStream& base;
    u8* buffer = nullptr;
    u32 capacity = 0;
    // The buffer holds the base's bytes from bufferStart on, bufferFill of them.
    u32 bufferStart = 0;
    u32 bufferFill = 0;
    u32 position = 0;
    u32 size = 0;
};
