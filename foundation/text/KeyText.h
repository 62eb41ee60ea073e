#pragma once

// A stored String that is read only to look something up by it: the identifier of a nation, a
// blueprint or a level in a save image. Reading one with InStream::ReadString costs a heap block
// that lives for a single lookup; a key text keeps a short text in itself instead and takes a
// String only for a longer one. What it holds is what ReadString would have given: the text up to
// the first NUL of the stored buffer (a buffer without NUL cut by its last byte), and no text at
// all (a null CStr) for a stored capacity of 0, for a stored form the stream cuts short and for a
// long text the heap cannot hold. ReadFailed is set and kept as ReadString sets and keeps it.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class InStream;

class KeyText
{
public:
    // Reads one stored String from the stream.
    explicit KeyText(InStream& stream);

    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;

    // Null when there is no text.
    const char* CStr() const { return text; }
    bool IsEmpty() const { return !text || text[0] == 0; }

private:
    // Stored capacities up to this many bytes (the NUL included) are kept in the object.
    static constexpr u16 ShortCapacity = 64;

    const char* text = nullptr;
    char shortText[ShortCapacity];
    String longText;
};
