/*
 * Computes a reflected CRC-32 one byte at a time, using a 256-entry table built at compile time.
 */
#include "foundation/streams/Crc32.h"

namespace
{
struct Table
{
    u32 entries[256];

    constexpr Table() : entries()
    {
        for (u32 i = 0; i < 256; ++i)
        {
            u32 value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            entries[i] = value;
        }
    }
};

constexpr Table table;
} // namespace

u32 Crc32::Of(const void* bytes, u32 size)
{
    Crc32 crc;
    crc.Add(bytes, size);
    return crc.Value();
}

void Crc32::Add(const void* bytes, u32 size)
{
    const u8* at = static_cast<const u8*>(bytes);
    u32 value = state;
    for (u32 i = 0; i < size; ++i)
        value = table.entries[(value ^ at[i]) & 0xFF] ^ (value >> 8);
    state = value;
}
