/*
 * Tests the drawing rules of Canvas on PixelCanvas surfaces, whose pixels the helpers read back as
 * text pictures, hex numbers or sets of marked points. Pen and fill operations share one rule for
 * opacity and filter. Lines, frames and rects are clipped against a clip rectangle kept in surface
 * coordinates, while the origin shifts only pen and fill drawing. Blit copies the overlap of the
 * source rect, the source surface and the destination clip, ignores origin and opacity, and
 * scrolls when a canvas blits onto itself. The last test checks that Canvas::Current forgets a
 * destroyed canvas.
 */
#include "foundation/geometry/Margins.h"
#include "media/canvas/Canvas.h"
#include "media/filters/AddFilter.h"
#include "media/filters/InverseFilter.h"
#include "tests/media/support/PixelCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A filter that counts how often drawing asks it.
class CountingFilter : public InverseFilter
{
public:
    // Counts each call and still inverts through InverseFilter, so a test sees both how often the
    // filter was used and its effect.
    void PutColor(u16& destination, const Color& color) override
    {
        ++calls;
        InverseFilter::PutColor(destination, color);
    }
    int calls = 0;
};

// The pixels of the canvas as rows of '.' (the fill) and '#' (anything else).
std::vector<std::string> Picture(const PixelCanvas& canvas, u16 fill = 0)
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

// Gives the value that blending white at alpha over destination stores, so a case can expect it
// without a hard-coded number.
u16 WhiteBlendedOver(u16 destination, u8 alpha)
{
    Color::BlendOnto(destination, Color(255, 255, 255), alpha);
    return destination;
}

// Numbers the pixels of a 4 x 4 source 1 to 16, row by row.
void Number(PixelCanvas& source)
{
    for (i16 y = 0; y < 4; ++y)
        for (i16 x = 0; x < 4; ++x)
            source.At(x, y) = u16(1 + y * 4 + x);
}

// The pixels of a canvas that holds numbers of a numbered source: each as a hex digit, '.' for 0.
std::vector<std::string> Numbers(const PixelCanvas& canvas)
{
    std::vector<std::string> rows;
    for (i16 y = 0; y < canvas.Height(); ++y)
    {
        std::string row;
        // The digit table has 17 entries, so the highest number of a 4 x 4 source, 16, shows as
        // 'g'.
        for (i16 x = 0; x < canvas.Width(); ++x)
            row += canvas.At(x, y) == 0 ? '.' : "0123456789abcdefg"[canvas.At(x, y)];
        rows.push_back(row);
    }
    return rows;
}

// Collects the coordinates of every non-zero pixel, so line tests compare which points were set
// regardless of drawing order.
std::set<std::pair<int, int>> Marked(const PixelCanvas& canvas)
{
    std::set<std::pair<int, int>> marked;
    for (i16 y = 0; y < canvas.Height(); ++y)
        for (i16 x = 0; x < canvas.Width(); ++x)
            if (canvas.At(x, y) != 0)
                marked.insert({x, y});
    return marked;
}
} // namespace

TEST(Canvas, ANewCanvasHasNothingSet)
{
    PixelCanvas canvas(4, 3);
    EXPECT_TRUE(canvas.ClipRef().Equals(Rect(0, 0, 4, 3)));
    EXPECT_EQ(canvas.Opacity(), 255);
    EXPECT_EQ(canvas.Filter(), nullptr);
    EXPECT_TRUE(canvas.OriginRef().Equals(Point(0, 0)));
    EXPECT_TRUE(canvas.PenColor().Equals(Color(0, 0, 0)));
    EXPECT_EQ(canvas.Pixels(), &canvas.At(0, 0));
}

TEST(Canvas, EveryPenAndFillOperationWritesByOneRule)
{
    // Each operation covers only pixel (1,1), so (0,0) must keep its start value in every case.
    const std::pair<const char*, std::function<void(Canvas&)>> operations[] = {
        {"PutPixel", [](Canvas& c) { c.PutPixel(1, 1); }},
        {"HLine", [](Canvas& c) { c.HLine(1, 1, 1); }},
        {"VLine", [](Canvas& c) { c.VLine(1, 1, 1); }},
        {"FillRect", [](Canvas& c) { c.FillRect(Rect(1, 1, 1, 1)); }},
    };
    struct Case
    {
        u8 opacity;
        bool filter;
        u16 expected;
        int filterCalls;
    };
    // Pen and fill colour white over 0x8410.
    const Case cases[] = {
        {0, false, 0x8410, 0},
        {0, true, 0x8410, 0},
        {128, true, 0xBDF7, 0}, // a partial opacity blends and leaves the filter out
        {100, false, WhiteBlendedOver(0x8410, 100), 0},
        {255, true, 0x7BEF, 1}, // the filter inverts the destination
        {255, false, 0xFFFF, 0},
    };
    // The cases show the shared rule. Opacity 0 writes nothing. A partial opacity blends and never
    // calls the filter. Full opacity either hands the pixel to the filter once or writes the
    // colour as is. 0x7BEF is 0x8410 with every bit flipped.
    for (const auto& [name, draw] : operations)
    {
        for (const Case& c : cases)
        {
            PixelCanvas canvas(3, 3, 0x8410);
            CountingFilter filter;
            canvas.SetPenColor(Color(255, 255, 255));
            canvas.SetFillColor(Color(255, 255, 255));
            canvas.SetOpacity(c.opacity);
            if (c.filter)
                canvas.SetFilter(&filter);
            draw(canvas);
            EXPECT_EQ(canvas.At(1, 1), c.expected) << name << " opacity " << int(c.opacity);
            EXPECT_EQ(filter.calls, c.filterCalls) << name;
            EXPECT_EQ(canvas.At(0, 0), 0x8410) << name;
        }
    }
}

TEST(Canvas, HorizontalAndVerticalLinesClip)
{
    struct Case
    {
        i16 x;
        i16 length;
        const char* row;
    };
    // The clip spans columns 2 to 7 of a 10-pixel row.
    const Case cases[] = {
        {3, 0, ".........."},  {3, -4, ".........."}, {3, 2, "...##....."}, {0, 5, "..###....."},
        {-5, 9, "..##......"}, {6, 10, "......##.."}, {8, 3, ".........."}, {-30000, 30004, "..##......"},
    };
    // With the clip at columns 2 to 7, a zero or negative length draws nothing. The case (-5, 9)
    // covers -5 to 3 and keeps 2 and 3. The case (-30000, 30004) ends at column 3 and must clip
    // the same way.
    for (const Case& c : cases)
    {
        PixelCanvas canvas(10, 3);
        canvas.SetPenColor(Color(255, 255, 255));
        EXPECT_TRUE(canvas.SetClip(Rect(2, 0, 6, 3)));
        canvas.HLine(c.x, 1, c.length);
        EXPECT_EQ(Picture(canvas)[1], c.row) << c.x << " " << c.length;

        // The vertical check repeats each horizontal case turned a quarter: the clip covers rows 2
        // to 7 and column 1 is read top to bottom, so it must give the same string.
        PixelCanvas turned(3, 10);
        turned.SetPenColor(Color(255, 255, 255));
        turned.SetClip(Rect(0, 2, 3, 6));
        turned.VLine(1, c.x, c.length);
        std::string column;
        for (const std::string& row : Picture(turned))
            column += row[1];
        EXPECT_EQ(column, c.row) << c.x << " " << c.length;
    }
    // With no clip set, rows 3 and -1 lie just outside the 3-row surface and get no pixel.
    PixelCanvas canvas(10, 3);
    canvas.SetPenColor(Color(255, 255, 255));
    canvas.HLine(0, 3, 10);
    canvas.HLine(0, -1, 10);
    EXPECT_TRUE(Marked(canvas).empty()) << "rows outside the clip";
}

TEST(Canvas, TheOriginMovesPenDrawingButNotTheClip)
{
    // Origin (2,1) moves PutPixel(0,0) to (2,1) and the fill row to y 2 from x 3. The clip stays
    // at surface columns 0 to 4, so only x 3 and 4 of that fill show. After MoveOrigin by (-2,0),
    // the VLine at (0,1) lands on (0,2).
    PixelCanvas canvas(6, 4);
    canvas.SetPenColor(Color(255, 255, 255));
    canvas.SetFillColor(Color(255, 255, 255));
    canvas.SetOrigin(Point(2, 1));
    canvas.SetClip(Rect(0, 0, 5, 4));
    canvas.PutPixel(0, 0);
    canvas.FillRect(Rect(1, 1, 10, 1));
    canvas.MoveOrigin(Size(-2, 0));
    canvas.VLine(0, 1, 1);
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{"......", "..#...", "#..##.", "......"}));
    // GetPixel reads surface coordinates. (5,2) lay past the clip and stayed black, while (3,2)
    // holds the fill white as read back from its stored pixel.
    EXPECT_TRUE(canvas.GetPixel(5, 2).Equals(Color(0, 0, 0))) << "GetPixel ignores origin and clip";
    EXPECT_TRUE(canvas.GetPixel(3, 2).Equals(Color(248, 252, 248)));
}

TEST(Canvas, LinesPutEveryPointThroughPutPixel)
{
    struct Case
    {
        i16 x1, y1, x2, y2;
        std::set<std::pair<int, int>> points;
    };
    // Swapped endpoints give the same set, and a steep line steps one column as it goes down. A
    // line starting off the surface keeps only its points inside, clipped pixel by pixel.
    const Case cases[] = {
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {1, 0, 2, 4, {{1, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {-2, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}}, // clipped per pixel
    };
    for (const Case& c : cases)
    {
        PixelCanvas canvas(8, 8);
        canvas.SetPenColor(Color(255, 255, 255));
        canvas.LineTo(Point(c.x1, c.y1), Point(c.x2, c.y2));
        EXPECT_EQ(Marked(canvas), c.points) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(Canvas, FramesGoThroughTheLineOperations)
{
    PixelCanvas canvas(6, 5);
    canvas.SetPenColor(Color(255, 255, 255));
    // A 4 x 3 frame draws its four sides one pixel thick around an empty middle.
    canvas.FrameRect(Rect(1, 1, 4, 3));
    EXPECT_EQ(Picture(canvas), (std::vector<std::string>{"......", ".####.", ".#..#.", ".####.", "......"}));

    // Height 1 draws its row twice: through an inverting filter the row comes back as it was.
    InverseFilter inverse;
    PixelCanvas twice(6, 3);
    twice.SetFilter(&inverse);
    twice.FrameRect(Rect(0, 1, 6, 1));
    EXPECT_TRUE(Marked(twice).empty());
    // Every pixel of the 3 x 2 frame ends up set, so through the inverting filter each was drawn
    // an odd number of times, unlike the height-1 row above.
    twice.FrameRect(Rect(1, 0, 3, 2));
    EXPECT_EQ(Picture(twice), (std::vector<std::string>{".###..", ".###..", "......"}));

    PixelCanvas thick(7, 6);
    thick.SetPenColor(Color(255, 255, 255));
    // The picture shows the first Size giving a left side 1 wide and a top 2 high, and the second
    // a right side 2 wide and a bottom 1 high.
    thick.FrameRectMargins(Rect(0, 0, 7, 6), Margins(Size(1, 2), Size(2, 1)));
    EXPECT_EQ(Picture(thick),
              (std::vector<std::string>{"#######", "#######", "#....##", "#....##", "#....##", "#######"}));
}

TEST(Canvas, AClipOutsideTheSurfaceStopsAllDrawing)
{
    PixelCanvas canvas(5, 5);
    canvas.SetPenColor(Color(255, 255, 255));
    canvas.SetFillColor(Color(255, 255, 255));
    // A clip with no part on the surface is refused. After that, every kind of drawing, Line and
    // Blit included, leaves the surface untouched.
    EXPECT_FALSE(canvas.SetClip(Rect(10, 10, 5, 5)));
    canvas.PutPixel(0, 0);
    canvas.HLine(0, 0, 5);
    canvas.VLine(0, 0, 5);
    canvas.FillRect(Rect(0, 0, 5, 5));
    canvas.Line(0, 0, 4, 4);
    PixelCanvas source(5, 5, 0xFFFF);
    canvas.Blit(source, Rect(0, 0, 5, 5), Point(0, 0));
    EXPECT_TRUE(Marked(canvas).empty());
    // A clip partly off the surface is accepted and cut to the surface, and narrowing it to a
    // rectangle outside it fails.
    EXPECT_TRUE(canvas.SetClip(Rect(-3, -3, 5, 5)));
    EXPECT_TRUE(canvas.ClipRef().Equals(Rect(0, 0, 2, 2)));
    EXPECT_FALSE(canvas.NarrowClip(Rect(3, 3, 1, 1)));
}

TEST(Canvas, BlitCopiesOnlyWhatLiesInsideBothCanvases)
{
    PixelCanvas source(4, 4);
    Number(source);
    struct Case
    {
        Rect rect;
        Point to;
        std::vector<std::string> expected; // digits: the source pixel's number in hex, '.' for 0
    };
    // The clip spans columns 1 to 4 and rows 0 to 3. The third case sends source column 2 to
    // column 1 and source row 0 to row 2, so only 3, 4, 7 and 8 fall inside. The last case keeps
    // only source row 2, because source row 3 would land on row 4, below the clip.
    const Case cases[] = {
        {Rect(0, 0, 2, 2), Point(1, 1), {"......", ".12...", ".56...", "......", "......"}},
        // A rectangle starting outside the source: only the inside part, where it would have been.
        {Rect(-1, -1, 3, 3), Point(0, 0), {"......", ".12...", ".56...", "......", "......"}},
        // The destination clip (columns 1 to 4, rows 0 to 3) cuts the copy.
        {Rect(0, 0, 4, 4), Point(-1, 2), {"......", "......", ".34...", ".78...", "......"}},
        {Rect(2, 2, 9, 9), Point(3, 3), {"......", "......", "......", "...bc.", "......"}},
    };
    for (const Case& c : cases)
    {
        PixelCanvas canvas(6, 5);
        canvas.SetClip(Rect(1, 0, 4, 4));
        canvas.SetOrigin(Point(3, 3)); // the origin does not apply
        canvas.SetOpacity(0);          // nor does the opacity
        canvas.Blit(source, c.rect, c.to);
        EXPECT_EQ(Numbers(canvas), c.expected)
            << c.rect.Left() << "," << c.rect.Top() << " to " << c.to.x << "," << c.to.y;
    }

    // A 40 x 40 source is blitted onto a 5 x 5 surface at offsets from -45 to 45 in steps of 5,
    // past every side of it. GuardsIntact must still hold after all of them.
    GuardedCanvas guarded(5, 5);
    PixelCanvas big(40, 40, 0xFFFF);
    for (i16 offset = -45; offset <= 45; offset += 5)
        guarded.Surface().Blit(big, Rect(-10, -10, 60, 60), Point(offset, -offset));
    EXPECT_TRUE(guarded.GuardsIntact());

    // With a filter set, each copied pixel becomes the filter's TransformPixel of the source
    // pixel, so (0,0) gets the transform of source number 1.
    AddFilter add(Color(8, 8, 8));
    PixelCanvas filtered(2, 1);
    filtered.SetFilter(&add);
    filtered.Blit(source, Rect(0, 0, 2, 1), Point(0, 0));
    EXPECT_EQ(filtered.At(0, 0), add.TransformPixel(1)) << "each pixel through TransformPixel";
}

TEST(Canvas, BlitOfWholeRowsCopiesThoseRowsAndNoOthers)
{
    // Source and destination both as wide as their rows: the rows are copied as one block.
    PixelCanvas source(4, 4);
    Number(source);
    struct Case
    {
        Rect rect;
        Point to;
        Rect clip;
        std::vector<std::string> expected;
    };
    // Each case's clip is all 6 rows of the 4-wide canvas unless it gives its own.
    const Rect all(0, 0, 4, 6);
    // A rectangle taller than the source keeps its 4 rows and loses those that land past row 5. A
    // rectangle starting at x -2 is cut to the source and placed 2 further right, at x 0.
    const Case cases[] = {
        {Rect(0, 1, 4, 2), Point(0, 3), all, {"....", "....", "....", "5678", "9abc", "...."}},
        {Rect(0, 0, 4, 4), Point(0, -2), all, {"9abc", "defg", "....", "....", "....", "...."}},
        {Rect(0, 0, 4, 9), Point(0, 4), all, {"....", "....", "....", "....", "1234", "5678"}},
        {Rect(-2, 0, 6, 4), Point(-2, 0), all, {"1234", "5678", "9abc", "defg", "....", "...."}},
        // The clip leaves whole rows, or only parts of them.
        {Rect(0, 0, 4, 4), Point(0, 1), Rect(0, 2, 4, 2), {"....", "....", "5678", "9abc", "....", "...."}},
        {Rect(0, 0, 4, 4), Point(0, 0), Rect(1, 1, 2, 2), {"....", ".67.", ".ab.", "....", "....", "...."}},
    };
    for (const Case& c : cases)
    {
        PixelCanvas canvas(4, 6);
        canvas.SetClip(c.clip);
        canvas.Blit(source, c.rect, c.to);
        EXPECT_EQ(Numbers(canvas), c.expected)
            << c.rect.Left() << "," << c.rect.Top() << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(Canvas, ScrollMovesRowsWithoutOverwritingThemFirst)
{
    struct Case
    {
        const char* what;
        Rect rect;
        Point to;
        std::vector<std::string> expected;
    };
    // Each pixel starts as its row's letter.
    const Case cases[] = {
        {"one row down", Rect(0, 0, 4, 3), Point(0, 1), {"aaaa", "aaaa", "bbbb", "cccc"}},
        {"one row up", Rect(0, 1, 4, 3), Point(0, 0), {"bbbb", "cccc", "dddd", "dddd"}},
        {"right on the same rows", Rect(0, 0, 3, 4), Point(1, 0), {"aaaa", "bbbb", "cccc", "dddd"}},
        {"nowhere", Rect(0, 0, 4, 4), Point(0, 0), {"aaaa", "bbbb", "cccc", "dddd"}},
        {"clipped", Rect(0, 0, 4, 4), Point(0, 2), {"aaaa", "bbbb", "aaaa", "bbbb"}},
    };
    // Moving one row down needs the rows copied bottom first. Copied top first, row 1 would
    // already hold a when row 2 is filled from it, and every row would end as a.
    for (const Case& c : cases)
    {
        PixelCanvas canvas(4, 4);
        for (i16 y = 0; y < 4; ++y)
            for (i16 x = 0; x < 4; ++x)
                canvas.At(x, y) = u16('a' + y);
        canvas.Blit(canvas, c.rect, c.to); // a blit onto itself scrolls
        std::vector<std::string> rows;
        for (i16 y = 0; y < 4; ++y)
        {
            std::string row;
            for (i16 x = 0; x < 4; ++x)
                row += char(canvas.At(x, y));
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.expected) << c.what;
    }

    // Moving right on the same rows keeps every moved pixel.
    PixelCanvas row(6, 1);
    for (i16 x = 0; x < 6; ++x)
        row.At(x, 0) = u16(x + 1);
    // Moving right within one row needs copying from the right end. Copied left first, 1 and 2
    // would be copied again onto columns 4 and 5, giving 1,2,1,2,1,2.
    row.Scroll(Rect(0, 0, 4, 1), Point(2, 0));
    EXPECT_EQ(row.Buffer(), (std::vector<u16>{1, 2, 1, 2, 3, 4}));
    // The move left takes columns 2 to 5, holding 1 to 4, back to columns 0 to 3 and leaves 3 and
    // 4 in columns 4 and 5.
    row.Scroll(Rect(2, 0, 4, 1), Point(0, 0));
    EXPECT_EQ(row.Buffer(), (std::vector<u16>{1, 2, 3, 4, 3, 4}));

    InverseFilter inverse;
    row.SetFilter(&inverse);
    row.Scroll(Rect(0, 0, 2, 1), Point(4, 0));
    EXPECT_EQ(row.Buffer(), (std::vector<u16>{1, 2, 3, 4, 3, 4})) << "with a filter nothing moves";
}

TEST(Canvas, TheCurrentCanvasIsForgottenWithIt)
{
    {
        // MakeCurrent records this canvas. Leaving the scope destroys it, and Current must then
        // return null rather than the old address.
        PixelCanvas canvas(1, 1);
        canvas.MakeCurrent();
        EXPECT_EQ(Canvas::Current(), &canvas);
    }
    EXPECT_EQ(Canvas::Current(), nullptr);
}
