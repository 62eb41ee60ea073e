/*
 * Reads a hand-drawn glyph file into a map from character code to rows, checks the drawings
 * against a typeface's cell size, and hands the rows out by code. Read must run first: Fit and
 * Find only look at what it stored, and errors name the file and the line kept with each drawing.
 */
#include "tools/artgen/DrawnGlyphs.h"

#include "tools/artgen/Typeface.h"

#include <fstream>

bool DrawnGlyphs::Read(const std::string& file, std::string& error)
{
    path = file;
    // Each read starts over, so a failed read keeps only the drawings before the bad line.
    drawings.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + file;
        return false;
    }
    std::string text;
    Drawing* current = nullptr;
    for (int line = 1; std::getline(in, text); ++line)
    {
        // A carriage return from CRLF line ends is dropped so a row's width counts only its '#'
        // and '.'.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const auto fail = [&](const std::string& what)
        {
            error = file + ":" + std::to_string(line) + ": " + what;
            return false;
        };
        if (text.empty() || text.rfind("//", 0) == 0)
            continue;
        if (text.rfind("glyph ", 0) == 0)
        {
            // The line must be exactly "glyph " plus one character in 0x21 to 0x7E, so a space or
            // a second character fails.
            if (text.size() != 7 || text[6] < 0x21 || text[6] > 0x7E)
                return fail("\"glyph\" takes one printable ASCII character");
            auto [at, added] = drawings.try_emplace(text[6]);
            if (!added)
                return fail(std::string("a second drawing of ") + text[6]);
            at->second.line = line;
            current = &at->second;
            continue;
        }
        if (!current)
            return fail("a row before the first \"glyph\" line");
        // Blank lines were skipped above, so every stored row is non-empty.
        if (text.find_first_not_of("#.") != std::string::npos)
            return fail("a row holds only '#' and '.'");
        current->rows.push_back(text);
    }
    return true;
}

bool DrawnGlyphs::Fit(const Typeface& face, std::string& error) const
{
    const size_t height = size_t(face.Ascent() + face.Descent());
    for (const auto& [code, drawing] : drawings)
    {
        GlyphBitmap rendered;
        face.Glyph(code, rendered);
        const std::string where = path + ":" + std::to_string(drawing.line) + ": " + char(code) + ": ";
        // The row count is checked before the widths, so a drawing of the wrong height reports
        // only that.
        if (drawing.rows.size() != height)
        {
            error = where + std::to_string(drawing.rows.size()) + " rows where the font is " +
                    std::to_string(height) + " high";
            return false;
        }
        for (const std::string& row : drawing.rows)
            if (row.size() != size_t(rendered.advance))
            {
                error = where + "a row of " + std::to_string(row.size()) + " where the glyph is " +
                        std::to_string(rendered.advance) + " wide";
                return false;
            }
    }
    return true;
}

const std::vector<std::string>* DrawnGlyphs::Find(int code) const
{
    auto at = drawings.find(code);
    // The pointer stays valid until the next Read clears the map.
    return at == drawings.end() ? nullptr : &at->second.rows;
}
