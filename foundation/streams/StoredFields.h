#pragma once

// Stores of the image's little-endian fields into bytes already claimed for them (OutStream's
// WriteRun). Each puts one field at `at` and returns the place after it, so that a run reads as a
// chain of stores through one pointer that stays in a register. They check nothing: the run's
// count is what bounds them.

#include "foundation/Types.h"

#include <cstring>

inline u8* StoreU8(u8* at, u8 value)
{
    at[0] = value;
    return at + 1;
}

inline u8* StoreU16(u8* at, u16 value)
{
    at[0] = static_cast<u8>(value);
    at[1] = static_cast<u8>(value >> 8);
    return at + 2;
}

inline u8* StoreI16(u8* at, i16 value)
{
    return StoreU16(at, static_cast<u16>(value));
}

inline u8* StoreU32(u8* at, u32 value)
{
    at[0] = static_cast<u8>(value);
    at[1] = static_cast<u8>(value >> 8);
    at[2] = static_cast<u8>(value >> 16);
    at[3] = static_cast<u8>(value >> 24);
    return at + 4;
}

inline u8* StoreBytes(u8* at, const void* bytes, u32 count)
{
    if (count > 0)
        std::memcpy(at, bytes, count);
    return at + count;
}

// The length a text is stored with: a String holds at most 65,534 characters. 0 for none.
inline u32 StoredTextLength(const char* text)
{
    std::size_t length = text ? std::strlen(text) : 0;
    return length > 0xFFFE ? 0xFFFE : static_cast<u32>(length);
}

// The bytes the stored form of a text of that length takes: a String's capacity, the bytes and a
// NUL; the capacity 0 alone for none.
inline u32 StoredTextSize(const char* text, u32 length)
{
    return text ? length + 3 : 2;
}

// Puts the stored form of the text, of its StoredTextLength, at `at`.
inline u8* StoreText(u8* at, const char* text, u32 length)
{
    if (!text)
        return StoreU16(at, 0);
    return StoreU8(StoreBytes(StoreU16(at, static_cast<u16>(length + 1)), text, length), 0);
}
