#pragma once

// Byte-order helpers for reading little-endian values at any alignment. The caller guarantees that
// the bytes read lie inside its buffer (2 bytes for ReadU16LE, 4 for ReadU32LE).

#include "foundation/Types.h"

constexpr u16 Swap16(u16 value)
{
    return static_cast<u16>((value >> 8) | (value << 8));
}

constexpr u32 Swap32(u32 value)
{
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

constexpr u16 ReadU16LE(const u8* bytes)
{
    return static_cast<u16>(bytes[0] | (bytes[1] << 8));
}

constexpr u32 ReadU32LE(const u8* bytes)
{
    return static_cast<u32>(bytes[0]) | (static_cast<u32>(bytes[1]) << 8) |
           (static_cast<u32>(bytes[2]) << 16) | (static_cast<u32>(bytes[3]) << 24);
}
