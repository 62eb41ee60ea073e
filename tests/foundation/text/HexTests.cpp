/*
 * Tests the hexadecimal helpers: the values of single digits, ParseHex reading a bounded run of
 * leading digits, ParseHexByte reading exactly two digits, and HexDigitChar writing the low four
 * bits as a lowercase digit.
 */
#include "foundation/text/Hex.h"

#include <gtest/gtest.h>

#include <string>

TEST(HexTest, DigitValues)
{
    struct Case
    {
        char c;
        i8 value;
    };
    const Case cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15},  {'A', 10}, {'F', 15},
                          {'g', -1}, {'G', -1}, {' ', -1}, {'\0', -1}, {'/', -1}, {':', -1}};
    for (const Case& c : cases)
        EXPECT_EQ(HexDigitValue(c.c), c.value) << c.c;
}

TEST(HexTest, ParseReadsAtMostNDigits)
{
    struct Case
    {
        const char* text;
        u8 n;
        u32 value;
    };
    // An n of 0 and an n of 9 both read eight digits, and reading stops at the first non-digit, so
    // "1fZZ" gives 0x1F.
    const Case cases[] = {
        {"1fZZ", 8, 0x1F},
        {"123456789", 0, 0x12345678},
        {"123456789", 9, 0x12345678},
        {"ff8040", 2, 0xFF},
        {"8040", 2, 0x80},
        {"", 8, 0},
        {nullptr, 8, 0},
        {"DEADbeef", 8, 0xDEADBEEF},
        {"a", 4, 0xA},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHex(c.text, c.n), c.value) << (c.text ? c.text : "<null>");
}

TEST(HexTest, BytesReadAndWrittenAsTwoDigits)
{
    struct Case
    {
        const char* text;
        bool read;
        u8 value;
    };
    // A failed read leaves the byte as it was (0x5A); a text ending after one digit is not read
    // past its end.
    const Case cases[] = {
        {"00", true, 0x00},  {"7f", true, 0x7F},  {"FF", true, 0xFF},
        {"a0z", true, 0xA0}, {"0", false, 0x5A},  {"", false, 0x5A},
        {"g0", false, 0x5A}, {"0g", false, 0x5A}, {nullptr, false, 0x5A},
    };
    for (const Case& c : cases)
    {
        u8 byte = 0x5A;
        EXPECT_EQ(ParseHexByte(c.text, byte), c.read) << (c.text ? c.text : "<null>");
        EXPECT_EQ(byte, c.value) << (c.text ? c.text : "<null>");
    }
    std::string written;
    // HexDigitChar uses only the low four bits, so 0x10 writes '0' and 0xFF writes 'f'.
    for (u8 value : {0x00, 0x09, 0x0A, 0x0F, 0x10, 0xFF})
        written += HexDigitChar(value);
    EXPECT_EQ(written, "09af0f");
    // Every byte value is written as two digits and read back; the two-character array has no NUL
    // because exactly two characters are read.
    for (u32 value = 0; value < 256; ++value)
    {
        const char text[2] = {HexDigitChar(static_cast<u8>(value >> 4)),
                              HexDigitChar(static_cast<u8>(value))};
        u8 byte = 0;
        ASSERT_TRUE(ParseHexByte(text, byte));
        EXPECT_EQ(byte, value);
    }
}
