#pragma once

// The CRC-32 of bytes (the polynomial of zlib and PNG, reflected, 0xEDB88320), for checks that
// catch what a format's structure cannot: a changed count or quantity. "123456789" gives
// 0xCBF43926.

#include "foundation/Types.h"

class Crc32
{
public:
    // The CRC of `size` bytes at `bytes`.
    static u32 Of(const void* bytes, u32 size);

    // Adds bytes to a running CRC; Value is the CRC of everything added.
    void Add(const void* bytes, u32 size);
    u32 Value() const { return ~state; }

private:
    u32 state = 0xFFFFFFFFu;
};
