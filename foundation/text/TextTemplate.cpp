/*
 * Fills templates that come from data by walking each one once per call. Walk reads every
 * conversion with ReadConversion, checks it against the next argument's kind, and writes it
 * through PutText or PutNumber only when an Output is given. Matches runs the walk without output.
 * Fill runs it into a fixed buffer that silently cuts at MaxLength, and on any mismatch assigns
 * the template itself instead.
 */
#include "foundation/text/TextTemplate.h"

#include "foundation/text/String.h"

#include <cstring>

namespace
{
struct Conversion
{
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    i16 width = 0;
    // -1 when none is given.
    i16 precision = -1;
    char type = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to three digits; false when there are more.
bool ReadDigits(const char*& p, i16& value)
{
    value = 0;
    for (u8 digits = 0; IsDigit(*p); ++digits, ++p)
    {
        // A fourth digit fails the conversion, so width and precision stay at most 999 and fit an
        // i16.
        if (digits == 3)
            return false;
        value = i16(value * 10 + (*p - '0'));
    }
    return true;
}

// Reads the conversion after a '%' (p stands behind it) and moves p onto its type character;
// false when it is none that a template may hold.
bool ReadConversion(const char*& p, Conversion& conversion)
{
    for (;; ++p)
    {
        if (*p == '-')
            conversion.left = true;
        else if (*p == '+')
            conversion.plus = true;
        else if (*p == ' ')
            conversion.space = true;
        else if (*p == '#')
            conversion.alternate = true;
        else if (*p == '0')
            conversion.zero = true;
        else
            break;
    }
    if (!ReadDigits(p, conversion.width))
        return false;
    if (*p == '.')
    {
        ++p;
        if (!ReadDigits(p, conversion.precision))
            return false;
    }
    conversion.type = *p;
    // The explicit NUL test is needed because strchr finds a string's terminator, so a '%' at the
    // end of the template would otherwise pass.
    return *p != 0 && std::strchr("sdiuxX", *p) != nullptr;
}

TemplateArgument::Kind KindOf(char type)
{
    return type == 's' ? TemplateArgument::Kind::Text : TemplateArgument::Kind::Number;
}

// The filled text, cut at TextTemplate::MaxLength characters.
class Output
{
public:
    void Put(char c)
    {
        // Characters past MaxLength are dropped without error; the buffer's extra byte holds the
        // terminator that Text adds.
        if (length < TextTemplate::MaxLength)
            buffer[length++] = c;
    }
    void Put(const char* text, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            Put(text[i]);
    }
    void Repeat(char c, i32 count)
    {
        for (i32 i = 0; i < count && length < TextTemplate::MaxLength; ++i)
            Put(c);
    }
    const char* Text()
    {
        buffer[length] = 0;
        return buffer;
    }

private:
    char buffer[TextTemplate::MaxLength + 1];
    u16 length = 0;
};

void PutText(Output& out, const Conversion& conversion, const char* text)
{
    size_t length = std::strlen(text);
    if (conversion.precision >= 0 && length > size_t(conversion.precision))
        length = size_t(conversion.precision);
    // For "%5.2s" with "abcd": length is cut to 2 and pad is 3, giving "   ab".
    const i32 pad = conversion.width > i32(length) ? conversion.width - i32(length) : 0;
    if (!conversion.left)
        out.Repeat(' ', pad);
    out.Put(text, length);
    if (conversion.left)
        out.Repeat(' ', pad);
}

void PutNumber(Output& out, const Conversion& conversion, i32 value)
{
    const bool isSigned = conversion.type == 'd' || conversion.type == 'i';
    const bool hex = conversion.type == 'x' || conversion.type == 'X';
    const char* prefix = "";
    u32 magnitude = static_cast<u32>(value);
    if (isSigned && value < 0)
    {
        // Negating in unsigned arithmetic avoids overflow: for -2147483648 the magnitude stays
        // 0x80000000 and prints as 2147483648.
        magnitude = 0u - magnitude;
        prefix = "-";
    }
    else if (isSigned && conversion.plus)
        prefix = "+";
    else if (isSigned && conversion.space)
        prefix = " ";
    else if (hex && conversion.alternate && value != 0)
        prefix = conversion.type == 'X' ? "0X" : "0x";

    const char* alphabet = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const u32 base = hex ? 16 : 10;
    // Ten decimal or eight hex digits cover any u32.
    char digits[12];
    i32 count = 0;
    // Digits come out lowest first and are written back in reverse; a zero value yields none here.
    for (; magnitude; magnitude /= base)
        digits[count++] = alphabet[magnitude % base];
    // Precision is the least number of digits (1 when none is given, so that 0 shows as "0").
    const i32 least = conversion.precision < 0 ? 1 : conversion.precision;
    const i32 zeros = least > count ? least - count : 0;
    const i32 body = i32(std::strlen(prefix)) + zeros + count;
    const i32 pad = conversion.width > body ? conversion.width - body : 0;

    // The "0" flag pads with zeros only without "-" and without a precision. For "%05d" with -42:
    // prefix "-", two digits, body 3, pad 2, giving "-0042".
    const bool zeroPad = conversion.zero && !conversion.left && conversion.precision < 0;
    if (!conversion.left && !zeroPad)
        out.Repeat(' ', pad);
    out.Put(prefix, std::strlen(prefix));
    out.Repeat('0', zeros + (zeroPad ? pad : 0));
    while (count > 0)
        out.Put(digits[--count]);
    if (conversion.left)
        out.Repeat(' ', pad);
}

// Walks the template; with an output, fills it. False at the first mismatch.
bool Walk(const char* format, const TemplateArgument* arguments, u16 count, Output* out)
{
    // A missing argument array with a nonzero count fails before anything is read.
    if (!format || (count > 0 && !arguments))
        return false;
    u16 used = 0;
    for (const char* p = format; *p; ++p)
    {
        if (*p != '%')
        {
            if (out)
                out->Put(*p);
            continue;
        }
        ++p;
        // A lone '%' at the template's end falls through to ReadConversion, which fails on the
        // NUL.
        if (*p == '%')
        {
            if (out)
                out->Put('%');
            continue;
        }
        Conversion conversion;
        if (!ReadConversion(p, conversion) || used >= count)
            return false;
        const TemplateArgument& argument = arguments[used++];
        // A text given to "%d", or a number given to "%s", fails the walk.
        if (argument.GetKind() != KindOf(conversion.type))
            return false;
        if (!out)
            continue;
        if (conversion.type == 's')
            PutText(*out, conversion, argument.Text());
        else
            PutNumber(*out, conversion, argument.Number());
    }
    // Leftover arguments also count as a mismatch.
    return used == count;
}
} // namespace

bool TextTemplate::Matches(const char* format, const TemplateArgument* arguments, u16 count)
{
    return Walk(format, arguments, count, nullptr);
}

bool TextTemplate::Fill(String& out, const char* format, const TemplateArgument* arguments, u16 count)
{
    if (!format)
        return out.Assign("");
    Output filled;
    if (!Walk(format, arguments, count, &filled))
        return out.Assign(format);
    return out.Assign(filled.Text());
}
