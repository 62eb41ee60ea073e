#pragma once

// Checksums mended after a mutation, for the targets whose formats guard their bytes: a PNG file's
// chunk CRCs and an Ogg file's page CRCs. Nearly every mutation would otherwise be refused at the
// checksum and never reach the decoder behind it. Only the fuzzer's mutator mends them, so that an
// input it keeps, a crash file among them, is read exactly as the program would read it; one
// mutation in eight keeps its damage, so that the refusals stay reached too.

#include "foundation/streams/Crc32.h"

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace checksums
{
inline uint32_t BigEndianAt(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

inline void PutBigEndian(uint8_t* bytes, uint32_t value)
{
    bytes[0] = uint8_t(value >> 24);
    bytes[1] = uint8_t(value >> 16);
    bytes[2] = uint8_t(value >> 8);
    bytes[3] = uint8_t(value);
}

// PNG's CRC-32 of the chunk's type and data: the one the saves' seal uses.
inline uint32_t PngCrc(const uint8_t* bytes, size_t size)
{
    return Crc32::Of(bytes, u32(size));
}

// Ogg's CRC-32 (the polynomial 0x04C11DB7 unreflected, no inversion) of a whole page.
inline uint32_t OggCrc(const uint8_t* bytes, size_t size)
{
    static const auto table = []
    {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n)
        {
            uint32_t crc = n << 24;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc << 1) ^ (0x04C11DB7u & (0u - (crc >> 31)));
            entries[n] = crc;
        }
        return entries;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[(crc >> 24) ^ bytes[i]];
    return crc;
}

// Sets the CRC of every whole chunk after the signature, up to the first that overruns the file.
inline void MendPng(uint8_t* data, size_t size)
{
    size_t at = 8;
    while (at + 12 <= size)
    {
        const uint32_t length = BigEndianAt(data + at);
        if (length > size - at - 12)
            return;
        PutBigEndian(data + at + 8 + length, PngCrc(data + at + 4, size_t(length) + 4));
        at += size_t(length) + 12;
    }
}

// Sets the CRC of every whole page found where a reader looking for the capture pattern would
// find it: a page that overruns the file is passed over a byte at a time.
inline void MendOgg(uint8_t* data, size_t size)
{
    constexpr size_t HeaderSize = 27;
    size_t at = 0;
    while (at + HeaderSize <= size)
    {
        const uint8_t* page = data + at;
        if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S')
        {
            ++at;
            continue;
        }
        const size_t segments = page[26];
        if (segments > size - at - HeaderSize)
        {
            ++at;
            continue;
        }
        size_t length = HeaderSize + segments;
        for (size_t i = 0; i < segments; ++i)
            length += page[HeaderSize + i];
        if (length > size - at)
        {
            ++at;
            continue;
        }
        uint8_t* crc = data + at + 22;
        PutBigEndian(crc, 0);
        const uint32_t sum = OggCrc(page, length);
        // Ogg stores its CRC least significant byte first.
        crc[0] = uint8_t(sum);
        crc[1] = uint8_t(sum >> 8);
        crc[2] = uint8_t(sum >> 16);
        crc[3] = uint8_t(sum >> 24);
        at += length;
    }
}

// The mutator of a target over a checksummed format: libFuzzer's own mutation, then the mending.
template <void (*Mend)(uint8_t*, size_t)>
size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 8 != 0)
        Mend(data, size);
    return size;
}
} // namespace checksums
