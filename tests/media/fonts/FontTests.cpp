#include "media/filters/InverseFilter.h"
#include "media/fonts/CrownFont.h"
#include "media/fonts/SmoothFont.h"
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/media/support/KeptFonts.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A font made from a strip drawn as text (see TextPng), with the node's further entries.
struct MadeFont
{
    MadeFont(const char* type, const std::vector<std::string>& rows, bool alpha,
             const std::string& entries = "")
        : node(std::string("F: ") + type + " { Bitmap: PortableNG(\"Strip.png\"); " + entries + " }")
    {
        files.Add("Strip.png", TextPng(rows, alpha));
        font.reset(CreateFont(node.First(), files.files.Root()));
    }

    PictureFiles files;
    NodeText node;
    std::unique_ptr<Font> font;
};

std::vector<int> Advances(const Font& font, int count)
{
    std::vector<int> advances;
    for (int code = 0; code < count; ++code)
        advances.push_back(font.Advance(u8(code)));
    return advances;
}

// The masks of a crown glyph as rows of '#' and '.', `width` columns.
std::vector<std::string> Ink(const CrownFont& font, u8 code, int width)
{
    std::vector<std::string> rows;
    for (int row = 0; row < font.Height(); ++row)
    {
        std::string text;
        for (int column = 0; column < width; ++column)
            text += (font.Masks(code)[row] >> column) & 1 ? '#' : '.';
        rows.push_back(text);
    }
    return rows;
}

std::vector<int> Coverage(const SmoothFont& font, u8 code)
{
    const u8* bytes = font.Coverage(code);
    return std::vector<int>(bytes, bytes + font.Advance(code) * font.Height());
}

// The canvas as rows of '#' (anything but the fill) and '.'.
std::vector<std::string> Drawn(const PixelCanvas& canvas, u16 fill = 0)
{
    std::vector<std::string> rows;
    for (i16 y = 0; y < canvas.Height(); ++y)
    {
        std::string row;
        for (i16 x = 0; x < canvas.Width(); ++x)
            row += canvas.At(x, y) == fill ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// A strip of `count` glyphs of one pixel each, `height` rows.
std::vector<std::string> NarrowGlyphs(int count, int height)
{
    std::vector<std::string> rows(size_t(height), "|");
    for (int i = 0; i < count; ++i)
        for (std::string& row : rows)
            row += "#|";
    return rows;
}
} // namespace

TEST(Font, TheStripIsCutAtItsDividerColumns)
{
    MadeFont plain("CrownFont", {"|#..|##|...#|", "|###|##|####|"}, false);
    ASSERT_NE(plain.font, nullptr);
    EXPECT_EQ(Advances(*plain.font, 5), (std::vector<int>{3, 2, 4, 0, 0}));
    EXPECT_EQ(plain.font->Height(), 2);
    EXPECT_EQ(plain.font->Spacing(), 2) << "an unset spacing is the height";
    EXPECT_EQ(plain.font->Advance(200), 0) << "codes after the last glyph draw nothing";

    MadeFont wideDivider("CrownFont", {"||#.||##", "||##||##"}, false, "Divider(2);");
    ASSERT_NE(wideDivider.font, nullptr);
    EXPECT_EQ(Advances(*wideDivider.font, 3), (std::vector<int>{2, 2, 0}));

    // A glyph is at most 255 wide: the next one starts right after its 255th column.
    std::string wide = std::string("|").append(300, '#').append("|#|");
    MadeFont capped("SmoothFont", {wide}, false);
    ASSERT_NE(capped.font, nullptr);
    EXPECT_EQ(Advances(*capped.font, 4), (std::vector<int>{255, 44, 1, 0}));

    // At most 256 glyphs; code 200 takes entry 200 like every code from 128 up.
    MadeFont many("CrownFont", NarrowGlyphs(300, 2), false);
    ASSERT_NE(many.font, nullptr);
    EXPECT_EQ(many.font->Advance(255), 1);
    EXPECT_EQ(many.font->Advance(200), 1);
}

TEST(Font, CrownGlyphsInkByAlphaOrByColourInTheirFirst32Columns)
{
    const std::vector<std::string> rows = {"|#+.|" + std::string(40, '#') + "|"};
    MadeFont withAlpha("CrownFont", rows, true);
    ASSERT_NE(withAlpha.font, nullptr);
    auto& crown = static_cast<CrownFont&>(*withAlpha.font);
    EXPECT_EQ(Ink(crown, 0, 3), (std::vector<std::string>{"#.."})) << "alpha 128 is no ink, 129 would be";
    EXPECT_EQ(crown.Advance(1), 40);
    EXPECT_EQ(crown.Masks(1)[0], 0xFFFFFFFFu) << "ink only in the first 32 columns";

    MadeFont colour("CrownFont", rows, false);
    ASSERT_NE(colour.font, nullptr);
    EXPECT_EQ(Ink(static_cast<CrownFont&>(*colour.font), 0, 3), (std::vector<std::string>{"##."}))
        << "without alpha every pixel but black is ink";

    PixelCanvas canvas(50, 1);
    canvas.MakeCurrent();
    canvas.SetTextColor(Color(255, 255, 255));
    crown.DrawGlyph(0, 0, 1);
    EXPECT_EQ(Drawn(canvas)[0], std::string(32, '#') + std::string(18, '.'));
}

TEST(Font, SmoothGlyphsTakeAlphaOrTheMeanOfTheColour)
{
    const std::vector<std::string> rows = {"|#+.|", "|.#+|"};
    MadeFont grey("SmoothFont", rows, false);
    ASSERT_NE(grey.font, nullptr);
    EXPECT_EQ(Coverage(static_cast<SmoothFont&>(*grey.font), 0),
              (std::vector<int>{255, 128, 0, 0, 255, 128}));
    MadeFont alpha("SmoothFont", rows, true);
    ASSERT_NE(alpha.font, nullptr);
    EXPECT_EQ(Coverage(static_cast<SmoothFont&>(*alpha.font), 0),
              (std::vector<int>{255, 128, 0, 0, 255, 128}));
}

TEST(Font, AFontWithoutAUsablePictureIsNoFont)
{
    PictureFiles files;
    files.Add("Strip.png", TextPng({"|#|"}, false));
    files.Add("Tall.png", TextPng(std::vector<std::string>(256, "|#|"), false));
    files.Add("Highest.png", TextPng(std::vector<std::string>(255, "|#|"), false));
    const char* refused[] = {
        "F: CrownFont { Tracking(1); }",                         // no picture
        "F: SmoothFont { Bitmap: Jpeg(\"Strip.png\"); }",        // no such reader
        "F: CrownFont { Bitmap: PortableNG(\"Missing.png\"); }", // no such file
        "F: SmoothFont { Bitmap: PortableNG(\"Tall.png\"); }",   // 256 rows do not fit the height
        "F: CrownFont { .Bitmap: PortableNG(\"Strip.png\"); }",  // a property is no picture child
        "F: Font { Bitmap: PortableNG(\"Strip.png\"); }",        // no font type
    };
    for (const char* text : refused)
    {
        NodeText node(text);
        EXPECT_EQ(CreateFont(node.First(), files.files.Root()), nullptr) << text;
    }
    NodeText highest("F: CrownFont { Bitmap: PortableNG(\"Highest.png\"); }");
    std::unique_ptr<Font> font(CreateFont(highest.First(), files.files.Root()));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Height(), 255);
}

TEST(Font, ShrinkingCountsEachBlockOfTheGlyphAndNoFurther)
{
    GraphicsManager manager;
    manager.SetDisplayRatio(Ratio(50, 100));
    // Glyph 0: a 2 x 2 block with two bits sets its bit, one does not. Glyph 1: 3 x 3 all ink, whose
    // outer blocks reach past it.
    const std::vector<std::string> rows = {"|##..|###|", "|....|###|", "|#...|###|", "|....|...|"};
    MadeFont crown("CrownFont", rows, false, "Tracking(3); Leading(3); Spacing(5);");
    ASSERT_NE(crown.font, nullptr);
    auto& scaled = static_cast<CrownFont&>(*crown.font);
    EXPECT_EQ(scaled.Height(), 2);
    EXPECT_EQ(scaled.Tracking(), 2);
    EXPECT_EQ(scaled.Leading(), 2);
    EXPECT_EQ(scaled.Spacing(), 3);
    EXPECT_EQ(Advances(scaled, 2), (std::vector<int>{2, 2}));
    EXPECT_EQ(Ink(scaled, 0, 2), (std::vector<std::string>{"#.", ".."}));
    EXPECT_EQ(Ink(scaled, 1, 2), (std::vector<std::string>{"##", "#."}));

    MadeFont smooth("SmoothFont", rows, false);
    ASSERT_NE(smooth.font, nullptr);
    EXPECT_EQ(Coverage(static_cast<SmoothFont&>(*smooth.font), 0), (std::vector<int>{127, 0, 63, 0}));
    EXPECT_EQ(Coverage(static_cast<SmoothFont&>(*smooth.font), 1), (std::vector<int>{255, 127, 127, 63}));

    MadeFont kept("CrownFont", rows, false, "NoScale;");
    ASSERT_NE(kept.font, nullptr);
    EXPECT_EQ(kept.font->Height(), 4);
}

TEST(Font, ARatioAboveOneHalfThinsGlyphsAndEnlargingRepeatsPixels)
{
    GraphicsManager manager;
    const std::vector<std::string> rows = {"|#...|", "|....|", "|....|", "|...#|"};
    // 3/4: blocks of one pixel, each new pixel the old one it starts at; an empty pixel stays empty.
    manager.SetDisplayRatio(Ratio(75, 100));
    MadeFont threeQuarters("CrownFont", rows, false);
    ASSERT_NE(threeQuarters.font, nullptr);
    EXPECT_EQ(Ink(static_cast<CrownFont&>(*threeQuarters.font), 0, 3),
              (std::vector<std::string>{"#..", "...", "..."}));

    manager.SetDisplayRatio(Ratio(200, 100));
    MadeFont doubled("SmoothFont", {"|#.|", "|.+|"}, false);
    ASSERT_NE(doubled.font, nullptr);
    EXPECT_EQ(Coverage(static_cast<SmoothFont&>(*doubled.font), 0),
              (std::vector<int>{255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 128, 128, 0, 0, 128, 128}));
    MadeFont doubledCrown("CrownFont", {"|#.|", "|.+|"}, false);
    ASSERT_NE(doubledCrown.font, nullptr);
    EXPECT_EQ(Ink(static_cast<CrownFont&>(*doubledCrown.font), 0, 4),
              (std::vector<std::string>{"##..", "##..", "..##", "..##"}));
}

// Both fonts draw with the canvas's origin, clip and opacity in its text colour, never through
// its filter.
TEST(Font, GlyphsDrawWithOriginClipAndOpacityButNoFilter)
{
    MadeFont crown("CrownFont",
                   {"|##.#|" + std::string(40, '#') + "|", "|#..#|" + std::string(40, '#') + "|"}, false);
    MadeFont smooth("SmoothFont", {"|#+|", "|+#|"}, false);
    ASSERT_NE(crown.font, nullptr);
    ASSERT_NE(smooth.font, nullptr);
    InverseFilter inverse;
    PixelCanvas canvas(8, 3);
    canvas.MakeCurrent();
    canvas.SetTextColor(Color(255, 255, 255));
    canvas.SetFilter(&inverse);
    canvas.SetOrigin(Point(2, 1));
    crown.font->DrawGlyph(0, 0, 0);
    EXPECT_EQ(Drawn(canvas), (std::vector<std::string>{"........", "..##.#..", "..#..#.."}));
    EXPECT_EQ(canvas.At(2, 1), 0xFFFF);

    canvas.Fill(0);
    canvas.SetClip(Rect(3, 0, 2, 3));
    crown.font->DrawGlyph(0, 0, 0);
    EXPECT_EQ(Drawn(canvas), (std::vector<std::string>{"........", "...#....", "........"}));

    // Left of the clip by 33 columns or more, no bit of a crown row shows.
    canvas.Fill(0);
    canvas.ResetClip();
    canvas.ResetOrigin();
    crown.font->DrawGlyph(-33, 0, 1);
    EXPECT_EQ(Drawn(canvas), (std::vector<std::string>{"........", "........", "........"}));
    crown.font->DrawGlyph(-30, 0, 1);
    EXPECT_EQ(Drawn(canvas)[0], "##......");

    canvas.Fill(0);
    canvas.SetOpacity(0);
    crown.font->DrawGlyph(0, 0, 0);
    smooth.font->DrawGlyph(0, 0, 0);
    EXPECT_EQ(Drawn(canvas)[0], "........");

    // Full coverage at full opacity stores the packed colour; partial coverage blends.
    canvas.SetOpacity(255);
    canvas.SetTextColor(Color(200, 100, 50));
    smooth.font->DrawGlyph(0, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), Color(200, 100, 50).ToRGB565());
    u16 blended = 0;
    Color::BlendOnto(blended, Color(200, 100, 50), 128);
    EXPECT_EQ(canvas.At(1, 0), blended);
    // At opacity 128 full coverage becomes (255 x 128) >> 8.
    canvas.Fill(0);
    canvas.SetOpacity(128);
    smooth.font->DrawGlyph(0, 0, 0);
    blended = 0;
    Color::BlendOnto(blended, Color(200, 100, 50), 127);
    EXPECT_EQ(canvas.At(0, 0), blended);
    canvas.Fill(0);
    crown.font->DrawGlyph(0, 0, 0);
    blended = 0;
    Color::BlendRGB565(blended, Color(200, 100, 50).ToRGB565(), 128);
    EXPECT_EQ(canvas.At(0, 0), blended);
}

namespace
{
// Everything a font holds once cut: metrics, advances and every glyph's coverage or masks.
std::vector<int> Cut(const Font& font)
{
    std::vector<int> all = {font.Height(), font.Tracking(), font.Leading(), font.Spacing(), font.Underline()};
    for (int code = 0; code < 256; ++code)
    {
        all.push_back(font.Advance(u8(code)));
        if (const auto* smooth = dynamic_cast<const SmoothFont*>(&font))
            for (int value : Coverage(*smooth, u8(code)))
                all.push_back(value);
        else
            for (int row = 0; row < font.Height(); ++row)
                all.push_back(int(static_cast<const CrownFont&>(font).Masks(u8(code))[row]));
    }
    return all;
}
} // namespace

// A font cache gives a font the cut of an earlier font only when all that the cut depends on is
// the same: the node whole, the display ratio and the strip's bytes.
TEST(Font, AKeptCutIsTakenOnlyForTheSameNodeRatioAndStrip)
{
    GraphicsManager manager;
    manager.SetDisplayRatio(Ratio(50, 100));
    const std::vector<std::string> rows = {"|##..|###|", "|....|###|", "|#...|###|", "|....|...|"};
    const std::string metrics = "Tracking(3); Leading(3); Spacing(5); Underline(2);";
    const char* const types[] = {"CrownFont", "SmoothFont"};
    std::vector<std::vector<int>> plain;
    for (const char* type : types)
    {
        MadeFont font(type, rows, false, metrics);
        ASSERT_NE(font.font, nullptr);
        plain.push_back(Cut(*font.font));
    }

    KeptFonts cache;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < 2; ++i)
        {
            MadeFont font(types[i], rows, false, metrics);
            ASSERT_NE(font.font, nullptr);
            EXPECT_EQ(Cut(*font.font), plain[i]) << types[i] << (pass ? " from the cache" : " cut and kept");
        }
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Hits(), 2u);

    // Each of these differs in one thing from the kept cuts: each is cut anew, and kept.
    struct Change
    {
        const char* what;
        std::vector<std::string> rows;
        std::string entries;
    };
    const Change changes[] = {
        {"another strip", {"|##..|##.|", "|....|###|", "|#...|###|", "|....|...|"}, metrics},
        {"another metric", rows, "Tracking(1); Leading(3); Spacing(5); Underline(2);"},
        {"another divider", rows, metrics + " Divider(2);"},
        {"no scaling", rows, metrics + " NoScale;"},
    };
    size_t count = cache.Count();
    for (const Change& change : changes)
    {
        MadeFont font("SmoothFont", change.rows, false, change.entries);
        ASSERT_NE(font.font, nullptr) << change.what;
        EXPECT_EQ(cache.Count(), ++count) << change.what;
        EXPECT_EQ(cache.Hits(), 2u) << change.what;
    }
    manager.SetDisplayRatio(Ratio(75, 100));
    MadeFont rescaled("SmoothFont", rows, false, metrics);
    ASSERT_NE(rescaled.font, nullptr);
    EXPECT_EQ(cache.Count(), ++count) << "another display ratio";
    EXPECT_NE(Cut(*rescaled.font), plain[1]);
}
