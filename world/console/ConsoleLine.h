#pragma once

// A command line typed to one of the game's console services, split at spaces into words (runs of
// spaces count as one). Numbers are read as atoi reads them (a word that is no number reads as 0)
// and then kept within the field they go to: a quantity below 0 is 0 and above 65535 is 65535, so
// that "-1" never becomes 65535 by wrapping.

#include "foundation/Types.h"
#include "foundation/text/StringList.h"

class ConsoleLine
{
public:
    explicit ConsoleLine(const char* line);

    u16 Count() const { return words.Count(); }
    // The word at the index; an empty text past the end.
    const char* Word(u16 index) const;
    bool Is(u16 index, const char* text) const;
    i32 Number(u16 index) const;
    u16 Quantity(u16 index) const;

private:
    StringList words;
};
