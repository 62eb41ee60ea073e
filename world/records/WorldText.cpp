#include "world/records/WorldText.h"

#include "foundation/datatree/TextTable.h"
#include "foundation/text/String.h"
#include "world/rules/World.h"

#include <cstring>

namespace
{

enum class ArgumentKind : u8
{
    Text,
    Number,
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips up to three digits; false when there are more.
bool SkipDigits(const char*& p)
{
    u8 digits = 0;
    while (IsDigit(*p))
    {
        if (++digits > 3)
            return false;
        p++;
    }
    return true;
}

bool Fits(const char* format, ArgumentKind kind)
{
    if (!format)
        return false;
    u8 conversions = 0;
    for (const char* p = format; *p; p++)
    {
        if (*p != '%')
            continue;
        p++;
        if (*p == '%')
            continue;
        while (*p && std::strchr("-+ #0", *p))
            p++;
        if (!SkipDigits(p))
            return false;
        if (*p == '.')
        {
            p++;
            if (!SkipDigits(p))
                return false;
        }
        bool fits = kind == ArgumentKind::Text ? *p == 's' : (*p && std::strchr("diuxX", *p) != nullptr);
        if (!fits || ++conversions > 1)
            return false;
    }
    return true;
}

} // namespace

const char* WorldText(const char* key)
{
    TextTable* table = TextTable::Current();
    return table ? table->Lookup("World", key, key) : key;
}

Picture* WorldPicture(const char* name)
{
    World* world = World::Current();
    return world ? world->FindPicture(name) : nullptr;
}

bool FormatFitsText(const char* format)
{
    return Fits(format, ArgumentKind::Text);
}

bool FormatFitsNumber(const char* format)
{
    return Fits(format, ArgumentKind::Number);
}

void FormatWithText(String& out, const char* format, const char* argument)
{
    if (!format)
    {
        out.Assign("");
        return;
    }
    if (!FormatFitsText(format))
    {
        out.Assign(format);
        return;
    }
    out.Format(format, argument ? argument : "");
}

void FormatWithNumber(String& out, const char* format, i32 argument)
{
    if (!format)
    {
        out.Assign("");
        return;
    }
    if (!FormatFitsNumber(format))
    {
        out.Assign(format);
        return;
    }
    out.Format(format, argument);
}
