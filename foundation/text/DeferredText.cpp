#include "foundation/text/DeferredText.h"

void DeferredText::Set(const char* newFormat, i32 newFirst, i32 newSecond)
{
    format = newFormat;
    first = newFirst;
    second = newSecond;
    formatted = 0;
}

const String& DeferredText::Text() const
{
    if (!formatted && format)
    {
        // A format of one conversion leaves the second number unread.
        (void)text.Format(format, int(first), int(second));
        formatted = 1;
    }
    return text;
}
