#include "foundation/streams/Crc32.h"

#include <gtest/gtest.h>

#include <cstring>

// The check values of the CRC-32 that zlib and PNG use; bytes added in pieces give the CRC of the
// whole.
TEST(Crc32, KnownValuesAndPieces)
{
    const char* digits = "123456789";
    EXPECT_EQ(Crc32::Of(digits, 9), 0xCBF43926u);
    EXPECT_EQ(Crc32::Of(nullptr, 0), 0u);
    const char* fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Crc32::Of(fox, u32(std::strlen(fox))), 0x414FA339u);
    Crc32 pieces;
    pieces.Add(fox, 10);
    pieces.Add(fox + 10, 0);
    pieces.Add(fox + 10, u32(std::strlen(fox)) - 10);
    EXPECT_EQ(pieces.Value(), 0x414FA339u);
}
