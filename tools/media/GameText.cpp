/*
 * Turns UTF-8 command-line text into the game's one-byte Latin-1 text and checks that text against
 * a font's glyphs. FromUtf8 stops at the first character that is not valid UTF-8, lies above
 * U+00FF, or is a control code other than the four layout codes. CheckGlyphs then goes through the
 * result byte by byte. Every refusal names the offending character through Describe.
 */
#include "tools/media/GameText.h"

#include "foundation/text/Utf8.h"
#include "media/fonts/Font.h"

#include <cstdio>
#include <cstring>

namespace
{
// "U+00E9 (é)": the code, and the character itself when it prints.
std::string Describe(char32_t code)
{
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", unsigned(code));
    std::string text = number;
    // C0 and C1 control codes are shown by number alone, since printing them would garble the
    // message: U+0041 gives "U+0041 (A)", while U+0085 gives just "U+0085".
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
        return text;
    char bytes[Utf8::MaxLength];
    return text + " (" + std::string(bytes, Utf8::Encode(code, bytes)) + ")";
}

bool IsLayoutCode(char32_t code)
{
    return code == '\n' || code == '\t' || code == '\r' || code == '\f';
}
} // namespace

bool GameText::FromUtf8(const char* text, std::string& out, std::string& refusal)
{
    out.clear();
    const std::string bytes = text ? text : "";
    for (size_t at = 0; at < bytes.size();)
    {
        char32_t code = 0;
        // Decode must move at past the sequence it reads, because the loop has no step of its own.
        if (!Utf8::Decode(bytes.data(), bytes.size(), at, code))
        {
            refusal = "the text is not UTF-8";
            return false;
        }
        // Code points up to 0xFF equal their Latin-1 bytes, so the push below keeps the value
        // unchanged.
        if (code > 0xFF)
        {
            refusal = "the text holds " + Describe(code) + ", beyond the game's Latin-1 characters";
            return false;
        }
        // Only codes below 0x20 are refused here, so DEL and 0x80 to 0x9F reach the output.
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
        // A character counts as drawable when the font gives it a positive advance; layout codes
        // need no glyph.
        if (IsLayoutCode(code) || font.Advance(code) > 0)
            continue;
        refusal = std::string("the font ") + (font.Name() ? font.Name() : "") + " has no glyph for " +
                  Describe(code);
        return false;
    }
    return true;
}
