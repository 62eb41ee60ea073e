#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PixelCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A font of known advances that records its glyphs: letters 4 wide, "W" 6, the space 2, code 200
// 7, everything else 3. Height 5, tracking 1, leading 2, spacing 3, underline 1.
class RecordingFont : public Font
{
public:
    struct Glyph
    {
        i16 x;
        i16 y;
        char code;
        u16 color;
    };

    explicit RecordingFont(const Node& node) : Font(node)
    {
        for (int code = 0; code < 256; ++code)
            advances[code] = 3;
        for (int code = 'a'; code <= 'z'; ++code)
            advances[code] = 4;
        advances[u8('W')] = 6;
        advances[u8(' ')] = 2;
        advances[200] = 7;
    }

    void DrawGlyph(i16 x, i16 y, u8 code) override
    {
        glyphs.push_back({x, y, char(code), Canvas::Current()->TextColor().ToRGB565()});
    }

    std::string Drawn() const
    {
        std::string text;
        for (const Glyph& glyph : glyphs)
            text += std::string(1, glyph.code) + "@" + std::to_string(glyph.x) + "," +
                    std::to_string(glyph.y) + " ";
        return text;
    }

    std::vector<Glyph> glyphs;

protected:
    bool CutGlyphs(Bitmap&, const u16*) override { return true; }
    void ScaleGlyphs(const Ratio&, u8, const u8*) override {}
};

class TextLayoutTest : public ::testing::Test
{
protected:
    NodeText node{"F: CrownFont { Height(5); Tracking(1); Leading(2); Spacing(3); }"};
    RecordingFont font{node.First()};
    PixelCanvas canvas{60, 20};

    void SetUp() override { canvas.MakeCurrent(); }

    std::string Measured(const char* text, i16 wrapWidth = 0)
    {
        const Size size =
            wrapWidth > 0 ? MeasureWrappedText(&font, text, wrapWidth) : MeasureText(&font, text);
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    // The canvas's row y as '#' (not black) and '.'.
    std::string Row(i16 y) const
    {
        std::string row;
        for (i16 x = 0; x < canvas.Width(); ++x)
            row += canvas.At(x, y) == 0 ? '.' : '#';
        return row;
    }
};
} // namespace

TEST_F(TextLayoutTest, MeasuringFollowsTheCharacterClasses)
{
    struct Case
    {
        const char* text;
        i16 wrapWidth;
        const char* size;
    };
    const Case cases[] = {
        {"ab", 0, "9x5"},          // 4 + tracking 1 + 4
        {"   ab", 0, "9x5"},       // leading blanks count nothing
        {"ab   ", 0, "9x5"},       // nor trailing ones
        {"a b", 0, "11x5"},        // a space advance and the tracking
        {"a  \t b", 0, "11x5"},    // a run of blanks is one space
        {"a\n\nb", 0, "4x15"},     // 2 x height + spacing + leading
        {"a\n", 0, "4x5"},         // a final line feed adds no line
        {"\n", 0, "0x3"},          // an empty line is the spacing
        {"", 0, "0x0"},            //
        {"#FF0000a##b", 0, "9x5"}, // colour codes have no width
        {"#ff00zza", 0, "36x5"},   // not six hex digits: "#", "f", ... are glyphs
        {"#FF000", 0, "23x5"},     // five digits then the end of the text: glyphs
        {"\\ua\\ub", 0, "9x5"},    // underline codes have no width
        {"\\x", 0, "8x5"},         // a backslash not before "u" is a glyph
        {"a\x01"
         "b\rc\x0c",
         0, "14x5"},               // other control codes are ignored
        {"\xc8", 0, "7x5"},        // code 200 takes its own advance
        {"\x0c", 0, "0x3"},        // a caret alone draws no line
        {"aa bb cc", 20, "9x19"},  // wraps after the first blank of the last run
        {"aa   bb", 12, "9x12"},   // the next line starts after the blanks
        {"abcdef", 10, "14x12"},   // no blank: the overflowing glyph stays on the line
        {"abcdef", 0, "29x5"},     // width 0: no wrapping
        {"a bcdefg", 12, "14x19"}, // the blank left 4 wide: the line ends after it
    };
    for (const Case& c : cases)
        EXPECT_EQ(Measured(c.text, c.wrapWidth), c.size) << "\"" << c.text << "\" in " << c.wrapWidth;
    EXPECT_EQ(TextWidth(&font, nullptr), 0);
    EXPECT_EQ(WrappedTextHeight(&font, "aa bb cc", 20), 19);
    EXPECT_EQ(WrappedTextWidth(&font, "aa bb cc", 20), 9);
    EXPECT_EQ(TextHeight(&font, "a\nb"), 12);
}

TEST_F(TextLayoutTest, WithoutAFontTheManagersDefaultFontMeasuresAndDraws)
{
    EXPECT_EQ(TextWidth(nullptr, "ab"), 0);
    DrawTextAt(nullptr, 0, 0, "ab");
    GraphicsManager manager;
    EXPECT_EQ(TextWidth(nullptr, "ab"), 0);
    manager.SetDefaultFont(&font);
    EXPECT_EQ(TextWidth(nullptr, "ab"), 9);
    DrawTextAt(nullptr, 0, 0, "ab");
    EXPECT_EQ(font.Drawn(), "a@0,0 b@5,0 ");
}

TEST_F(TextLayoutTest, LinesAlignAndFollowEachOther)
{
    DrawTextAt(&font, 10, 2, "ab c\n\nW");
    EXPECT_EQ(font.Drawn(), "a@10,2 b@15,2 c@22,2 W@10,12 ");
    font.glyphs.clear();
    DrawTextAt(&font, 30, 0, "ab\nc", taRight);
    EXPECT_EQ(font.Drawn(), "a@21,0 b@26,0 c@26,7 ");
    font.glyphs.clear();
    DrawTextAtPoint(&font, Point(30, 0), "ab\nc", taCenter);
    EXPECT_EQ(font.Drawn(), "a@26,0 b@31,0 c@28,7 ");

    // Vertically centred by the measured height, wrapped at the rectangle's width.
    font.glyphs.clear();
    DrawTextInRect(&font, Rect(0, 0, 20, 30), "aa bb", taLeft, true);
    EXPECT_EQ(font.Drawn(), "a@0,9 a@5,9 b@0,16 b@5,16 ");
    font.glyphs.clear();
    DrawTextInRect(&font, Rect(0, 4, 20, 0), "aa bb", taLeft, true);
    EXPECT_EQ(font.Drawn(), "a@0,4 a@5,4 b@0,11 b@5,11 ") << "a rectangle of height 0 draws at its top";
}

TEST_F(TextLayoutTest, ColourCodesHoldForTheTextAndAreUndoneAfterIt)
{
    canvas.SetTextColor(Color(0, 0, 255));
    canvas.SetPenColor(Color(0, 255, 0));
    DrawTextAt(&font, 0, 0, "a#FF0000b\nc##d");
    const u16 blue = Color(0, 0, 255).ToRGB565();
    const u16 red = Color(255, 0, 0).ToRGB565();
    ASSERT_EQ(font.glyphs.size(), 4u);
    EXPECT_EQ(font.glyphs[0].color, blue);
    EXPECT_EQ(font.glyphs[1].color, red);
    EXPECT_EQ(font.glyphs[2].color, red) << "a colour holds across lines";
    EXPECT_EQ(font.glyphs[3].color, blue) << "## returns to the colour the drawing began with";
    EXPECT_EQ(canvas.TextColor().ToRGB565(), blue);
    EXPECT_EQ(canvas.PenColor().ToRGB565(), Color(0, 255, 0).ToRGB565());
}

TEST_F(TextLayoutTest, UnderliningIsDashedAndCoversBlanksBetweenGlyphsOnly)
{
    canvas.SetTextColor(Color(255, 255, 255));
    // a at 0 (4 wide), the blank 4..5, tracking, b at 7 (4 wide); the trailing blank is not drawn.
    DrawTextAt(&font, 0, 0, "\\ua b \\u");
    EXPECT_EQ(Row(4), "##..##..##" + std::string(50, '.'));
    EXPECT_EQ(Row(3), std::string(60, '.'));
    EXPECT_EQ(font.Drawn(), "a@0,0 b@7,0 ");

    // The pen colour, which draws the underline, starts each line as the text colour.
    canvas.Fill(0);
    DrawTextAt(&font, 0, 0, "#FF0000\\ua\n\\ub");
    EXPECT_EQ(canvas.At(0, 4), Color(255, 0, 0).ToRGB565());
    EXPECT_EQ(canvas.At(0, 11), Color(255, 255, 255).ToRGB565());
}

TEST_F(TextLayoutTest, AFormFeedDrawsACaretWhereThePenStands)
{
    canvas.SetTextColor(Color(255, 255, 255));
    DrawTextAt(&font, 2, 1, "ab\x0c");
    for (i16 y = 0; y < 8; ++y)
        EXPECT_EQ(canvas.At(11, y) != 0, y >= 1 && y < 6) << y;
    EXPECT_EQ(font.Drawn(), "a@2,1 b@7,1 ");
    font.glyphs.clear();
    DrawTextAt(&font, 0, 10, "a\x01\tb");
    EXPECT_EQ(font.Drawn(), "a@0,10 b@7,10 ") << "0x01 draws nothing, a tab is a blank";
}

TEST_F(TextLayoutTest, FontTextWidthIsThePlainMeasure)
{
    EXPECT_EQ(font.TextWidth("ab\rcde"), 14);
    EXPECT_EQ(font.TextWidth("a b"), 12) << "blanks are glyphs here";
    EXPECT_EQ(font.TextWidth("#FF0000"), 7 * 3 + 6) << "codes are glyphs here";
    EXPECT_EQ(font.TextWidth(nullptr), 0);
    EXPECT_EQ(font.TextWidth(""), 0);
}
