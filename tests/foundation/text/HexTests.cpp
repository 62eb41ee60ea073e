#include "foundation/text/Hex.h"

#include <gtest/gtest.h>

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
