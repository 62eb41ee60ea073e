#pragma once

// Templates that come from data (string tables, captions of records, the world's texts) filled
// with the program's values, without handing data text to printf.
//
// A template is filled only when its conversions match the arguments one for one, in order and in
// kind: "%s" takes a text; "%d", "%i", "%u", "%x" and "%X" take a number. A conversion may carry
// the flags "-", "+", " ", "#" and "0" and at most three digits of width and of precision, with
// printf's meaning; "%%" is a percent sign and takes no argument. A template that asks for anything
// else (more or fewer conversions than arguments, another kind, "%n", "*", length modifiers,
// positions) is shown as written: a broken text in the data shows, it never reads an argument that
// was not given. A filled result is cut to 511 characters like every formatted text; a null
// template gives the empty text.

#include "foundation/Types.h"
#include "foundation/text/TemplateArgument.h"

#include <type_traits>

class String;

class TextTemplate
{
public:
    static constexpr u16 MaxLength = 511;

    // True when the template's conversions match the arguments (a null template matches nothing).
    static bool Matches(const char* format, const TemplateArgument* arguments, u16 count);
    // Fills `out` (see above); false when the string could not take the result.
    static bool Fill(String& out, const char* format, const TemplateArgument* arguments, u16 count);

    template <class... Arguments>
    requires(std::is_constructible_v<TemplateArgument, Arguments>&&...) static bool Fill(
        String& out, const char* format, Arguments... arguments)
    {
        if constexpr (sizeof...(Arguments) == 0)
            return Fill(out, format, static_cast<const TemplateArgument*>(nullptr), u16(0));
        else
        {
            const TemplateArgument list[] = {TemplateArgument(arguments)...};
            return Fill(out, format, list, u16(sizeof...(Arguments)));
        }
    }
    template <class... Arguments>
    requires(std::is_constructible_v<TemplateArgument, Arguments>&&...) static bool Matches(
        const char* format, Arguments... arguments)
    {
        if constexpr (sizeof...(Arguments) == 0)
            return Matches(format, static_cast<const TemplateArgument*>(nullptr), u16(0));
        else
        {
            const TemplateArgument list[] = {TemplateArgument(arguments)...};
            return Matches(format, list, u16(sizeof...(Arguments)));
        }
    }
};
