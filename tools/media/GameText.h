#pragma once

// A text typed on the host's command line (UTF-8) as the game's 8-bit text (Latin-1, a byte per
// character), refused whole, with the first character at fault named, when it is no UTF-8, holds a
// character beyond Latin-1 or one the font draws no glyph for. Line feeds, tabs, carriage returns
// and form feeds pass: the text layout gives them their meaning.

#include <string>

class Font;

class GameText
{
public:
    // False with the reason when the text is no UTF-8 or holds a character beyond Latin-1.
    static bool FromUtf8(const char* text, std::string& out, std::string& refusal);
    // False with the reason when the font has no glyph for a character of the 8-bit text.
    static bool CheckGlyphs(const std::string& text, const Font& font, std::string& refusal);
};
