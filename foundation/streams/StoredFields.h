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
