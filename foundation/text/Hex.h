#pragma once

#include "foundation/Types.h"

// 0 to 15 for the digits "0"-"9", "a"-"f" and "A"-"F"; -1 for every other character.
i8 HexDigitValue(char c);

// The lower-case digit of the low four bits of the value.
char HexDigitChar(u8 value);

// The byte written as two hexadecimal digits at the front of the text; false, leaving out as it
// was, when either is no hex digit. The second character is read only when the first is a digit,
// so a text that ends after one character is not read past its end.
bool ParseHexByte(const char* text, u8& out);

// Reads at most n hexadecimal digits from the front of the text (n = 0 or n > 8 means 8) and stops
// early at the end of the text or at the first character that is no hex digit. A null or empty text
// gives 0.
u32 ParseHex(const char* text, u8 n);
