/*
 * Converts between hexadecimal digits of either case and their values; ParseHexByte needs two
 * digits, while ParseHex stops at the first non-digit.
 */
#include "foundation/text/Hex.h"

i8 HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<i8>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<i8>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<i8>(c - 'A' + 10);
    return -1;
}

char HexDigitChar(u8 value)
{
    // Only the low four bits count: 0x3A gives 'a'.
    return "0123456789abcdef"[value & 15];
}

bool ParseHexByte(const char* text, u8& out)
{
    const i8 high = text ? HexDigitValue(text[0]) : -1;
    const i8 low = high >= 0 ? HexDigitValue(text[1]) : -1;
    if (low < 0)
        return false;
    out = static_cast<u8>(high << 4 | low);
    return true;
}

u32 ParseHex(const char* text, u8 n)
{
    if (!text)
        return 0;
    // Example: ParseHex("1fz", 0) reads at most 8 digits, stops at 'z' and returns 31.
    if (n == 0 || n > 8)
        n = 8;
    u32 value = 0;
    for (u8 i = 0; i < n; ++i)
    {
        i8 digit = HexDigitValue(text[i]);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<u32>(digit);
    }
    return value;
}
