/*
 * Splits a command line into words and reads them by index; Word gives an empty text past the end,
 * so Is, Number and Quantity accept any index.
 */
#include "world/console/ConsoleLine.h"

#include "foundation/text/String.h"

#include <cstring>

ConsoleLine::ConsoleLine(const char* line) : words(StringList::FromText(line ? line : "", ' ')) {}

const char* ConsoleLine::Word(u16 index) const
{
    String* word = words.At(index);
    return word ? word->CStr() : "";
}

bool ConsoleLine::Is(u16 index, const char* text) const
{
    return std::strcmp(Word(index), text) == 0;
}

i32 ConsoleLine::Number(u16 index) const
{
    return String::ToInt(Word(index));
}

u16 ConsoleLine::Quantity(u16 index) const
{
    i32 value = Number(index);
    // Example: "-1" gives 0 and "70000" gives 65535.
    return u16(value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : value);
}
