#pragma once

#include "foundation/Types.h"

// 0 to 15 for the digits "0"-"9", "a"-"f" and "A"-"F"; -1 for every other character.
i8 HexDigitValue(char c);

// Reads at most n hexadecimal digits from the front of the text (n = 0 or n > 8 means 8) and stops
// early at the end of the text or at the first character that is no hex digit. A null or empty text
// gives 0.
u32 ParseHex(const char* text, u8 n);
