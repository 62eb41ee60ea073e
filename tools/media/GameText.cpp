#include "tools/media/GameText.h"

#include "media/fonts/Font.h"

#include <cstdio>
#include <cstring>

namespace
{
// Appends the code as UTF-8.
void AppendUtf8(char32_t code, std::string& out)
{
    if (code < 0x80)
        out += char(code);
    else if (code < 0x800)
        out += {char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F))};
    else if (code < 0x10000)
        out += {char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
    else
        out += {char(0xF0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3F)),
                char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
}

// "U+00E9 (é)": the code, and the character itself when it prints.
std::string Describe(char32_t code)
{
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", unsigned(code));
    std::string text = number;
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
        return text;
    text += " (";
    AppendUtf8(code, text);
    return text + ")";
}

bool IsLayoutCode(char32_t code)
{
    return code == '\n' || code == '\t' || code == '\r' || code == '\f';
}

// The code of the UTF-8 sequence at `at`, which moves past it; false for a truncated, overlong or
// surrogate sequence, a stray continuation byte or a code beyond U+10FFFF.
bool NextCode(const std::string& text, size_t& at, char32_t& code)
{
    const u8 lead = u8(text[at]);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || at + length > text.size())
        return false;
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    code = length == 1 ? lead : char32_t(lead & (0x7F >> length));
    for (size_t i = 1; i < length; ++i)
    {
        const u8 next = u8(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    return code >= Smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
} // namespace

bool GameText::FromUtf8(const char* text, std::string& out, std::string& refusal)
{
    out.clear();
    const std::string bytes = text ? text : "";
    for (size_t at = 0; at < bytes.size();)
    {
        char32_t code = 0;
        if (!NextCode(bytes, at, code))
        {
            refusal = "the text is not UTF-8";
            return false;
        }
        if (code > 0xFF)
        {
            refusal = "the text holds " + Describe(code) + ", beyond the game's Latin-1 characters";
            return false;
        }
        if (code < 0x20 && !IsLayoutCode(code))
        {
            refusal = "the text holds the control character " + Describe(code);
            return false;
        }
        out.push_back(char(code));
    }
    return true;
}

bool GameText::CheckGlyphs(const std::string& text, const Font& font, std::string& refusal)
{
    for (const char byte : text)
    {
        const u8 code = u8(byte);
        if (IsLayoutCode(code) || font.Advance(code) > 0)
            continue;
        refusal = std::string("the font ") + (font.Name() ? font.Name() : "") + " has no glyph for " +
                  Describe(code);
        return false;
    }
    return true;
}
