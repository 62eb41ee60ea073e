/*
 * Converts between code points and UTF-8 one sequence at a time. Decode refuses malformed input
 * without moving the cursor, and Encode refuses only codes that have no sequence.
 */
#include "foundation/text/Utf8.h"

bool Utf8::Decode(const char* bytes, std::size_t length, std::size_t& at, char32_t& code)
{
    if (!bytes || at >= length)
        return false;
    const u8 lead = u8(bytes[at]);
    const u32 size = lead < 0x80             ? 1
                     : (lead & 0xE0) == 0xC0 ? 2
                     : (lead & 0xF0) == 0xE0 ? 3
                     : (lead & 0xF8) == 0xF0 ? 4
                                             : 0;
    // Checked before any continuation byte is read, so a sequence cut short by length never reads
    // past the buffer.
    if (size == 0 || length - at < size)
        return false;
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The lead keeps 7 - size bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t value = size == 1 ? lead : char32_t(lead & (0x7F >> size));
    for (u32 i = 1; i < size; ++i)
    {
        const u8 next = u8(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (next & 0x3F);
    }
    // The smallest code per length refuses overlong forms: C0 80 builds 0, which is below 0x80.
    if (value < Smallest[size] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    code = value;
    at += size;
    return true;
}

u32 Utf8::Encode(char32_t code, char out[MaxLength])
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    if (code < 0x80)
    {
        out[0] = char(code);
        return 1;
    }
    if (code < 0x800)
    {
        // U+00E9 gives C3 A9.
        out[0] = char(0xC0 | (code >> 6));
        out[1] = char(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000)
    {
        out[0] = char(0xE0 | (code >> 12));
        out[1] = char(0x80 | ((code >> 6) & 0x3F));
        out[2] = char(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (code >> 18));
    out[1] = char(0x80 | ((code >> 12) & 0x3F));
    out[2] = char(0x80 | ((code >> 6) & 0x3F));
    out[3] = char(0x80 | (code & 0x3F));
    return 4;
}
