#pragma once

// The common base of every byte stream: one position, one size, and seeking.
//
// Seek origins: 0 counts from the start, 1 from the current position (a negative offset moves
// back), 2 from the end (the size); any other origin changes nothing. No stream clamps a position
// set by Seek: it may lie beyond the end, where reads return nothing. A position moved before the
// start wraps to a large unsigned value and behaves like one beyond the end.
//
// InStream and OutStream derive virtually from Stream, so that an IOStream has one position shared
// by its reading and writing sides.

#include "foundation/Types.h"

class Stream
{
public:
    enum Origin
    {
        FromStart = 0,
        FromCurrent = 1,
        FromEnd = 2,
    };

    Stream() = default;
    virtual ~Stream();

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Seeks to offset 0 from the start.
    virtual void Rewind();
    // Does nothing in the base.
    virtual void Seek(i32 offset, int origin);
    // 0 in the base.
    virtual u32 Size() const;
    // 0 in the base.
    virtual u32 Tell() const;
    // True when the position is at or beyond the size.
    virtual bool IsEof() const;

    Stream& Skip(u32 count);
    Stream& SkipBack(u32 count);

    // The bytes between the position and the size; 0 at or beyond the end. Readers of outside bytes
    // compare stored lengths against it before allocating.
    u32 Remaining() const;

protected:
    // The position a seek leads to for a stream at `position` whose end is `end`; false for an
    // origin that changes nothing.
    static bool SeekTarget(i32 offset, int origin, u32 position, u32 end, u32& target);
};
