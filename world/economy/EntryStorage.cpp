/*
 * Appends one "id=value" line to a debugging text; a null id yields only "=value".
 */
#include "world/economy/EntryStorage.h"

#include "foundation/text/String.h"

#include <cstdio>

void AppendEntryLine(String& text, const char* id, u16 value)
{
    if (!text.IsEmpty())
        text.AppendChar('\n');
    text.Append(id ? id : "");
    char number[16];
    std::snprintf(number, sizeof number, "=%u", unsigned(value));
    text.Append(number);
}
