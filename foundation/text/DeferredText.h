#pragma once

// A short text formatted only when it is first read: a printf format and up to two numbers, kept
// as they were given. Made often and read seldom (a battle unit's orders, which only the battle
// console and the battle view's debug overlay show), it costs no formatting where it is made, and
// reads as the format would have read then.
//
// The format is kept, not copied: it must be a literal, or live as long as the text. It takes at
// most two conversions, each of an int.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class DeferredText
{
public:
    // The text becomes the format with the numbers.
    void Set(const char* newFormat, i32 newFirst = 0, i32 newSecond = 0);
    // The text formatted; empty when none was set.
    const String& Text() const;

private:
    const char* format = nullptr;
    i32 first = 0;
    i32 second = 0;
    mutable String text;
    mutable u8 formatted = 0;
};
