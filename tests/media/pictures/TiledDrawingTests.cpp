/*
 * Tests the tiled drawing functions on PixelCanvas targets: plain tiling from a source rectangle,
 * tiling of a whole picture, scrolled tiling and nine-part frames. The Tiles fixture builds
 * pictures whose pixel values encode their own position. Check can then compare every canvas pixel
 * with a formula for the expected source pixel inside the drawn area, and with the Untouched fill
 * outside it. The last test checks that a tiled draw equals a Blit of each piece under the same
 * canvas origin, clip, opacity and filter.
 */
#include "foundation/files/Directory.h"
#include "foundation/geometry/Margins.h"
#include "media/filters/InverseFilter.h"
#include "media/pictures/TiledDrawing.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/media/support/RawBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace
{
// The fill every canvas starts with; the largest source value in the 565 tests, 11 + 32 * 11 =
// 363, never equals it.
constexpr u16 Untouched = 0xFFFF;

// A 565 picture whose pixel (x, y) holds the number x + 32 y, so that every drawn pixel tells
// where in the picture it came from.
class Tiles : public ::testing::Test
{
protected:
    // Each value is stored low byte first, two bytes a pixel. The returned reference lives only
    // until the next call replaces bitmap.
    RawBitmap& Picture(i32 width, i32 height)
    {
        RawPicture raw;
        raw.width = width;
        raw.height = height;
        for (i32 y = 0; y < height; ++y)
            for (i32 x = 0; x < width; ++x)
            {
                raw.rows.push_back(u8(x + 32 * y));
                raw.rows.push_back(u8((x + 32 * y) >> 8));
            }
        const std::string path = "/tiles" + std::to_string(files.files.Root()->FileCount());
        bitmap = std::make_unique<RawBitmap>("Tiles", files.Add(path.c_str(), raw.Bytes()));
        EXPECT_TRUE(bitmap->Load());
        return *bitmap;
    }

    // Every pixel of the canvas: inside the area the source pixel the function gives, elsewhere
    // untouched. Returns the first mismatch, or an empty text.
    static std::string Check(const PixelCanvas& canvas, const Rect& area,
                             const std::function<u16(i32, i32)>& expected)
    {
        // Walks the whole canvas, so a draw that spills outside the area is caught as well as a
        // wrong pixel inside it.
        for (i16 y = 0; y < canvas.Height(); ++y)
            for (i16 x = 0; x < canvas.Width(); ++x)
            {
                const bool inside = Rect(area).Contains(Point(x, y));
                // expected gets positions relative to the area's top-left, so every formula starts
                // at 0,0.
                const u16 want = inside ? expected(x - area.Left(), y - area.Top()) : Untouched;
                if (canvas.At(x, y) != want)
                    return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                           std::to_string(canvas.At(x, y)) + " instead of " + std::to_string(want);
            }
        return "";
    }

    PictureFiles files;
    std::unique_ptr<RawBitmap> bitmap;
};

u16 Source(i32 x, i32 y)
{
    return u16(x + 32 * y);
}

// A remainder that stays between 0 and divisor - 1 for negative values too: Modulo(-3, 10) is 7,
// where -3 % 10 is -3.
i32 Modulo(i32 value, i32 divisor)
{
    return ((value % divisor) + divisor) % divisor;
}
} // namespace

TEST_F(Tiles, TiledPiecesStartAtTheSourceCornerAndAreCutAtTheEdges)
{
    RawBitmap& picture = Picture(12, 12);
    PixelCanvas canvas(30, 16, Untouched);
    canvas.MakeCurrent();
    // A 10 x 10 rectangle over 25 x 12: widths 10, 10, 5 in rows of heights 10 and 2.
    const Rect area(2, 1, 25, 12);
    // Each piece starts at source corner (1,2), so area position (12,3) shows source column 1 + 12
    // % 10 = 3 and row 2 + 3 % 10 = 5.
    DrawTiled(picture, Rect(1, 2, 10, 10), area);
    EXPECT_EQ(Check(canvas, area, [](i32 x, i32 y) { return Source(1 + x % 10, 2 + y % 10); }), "");

    canvas.Fill(Untouched);
    // Tiles the whole 12 x 12 picture from its top-left over the given rectangle.
    DrawTiledAt(picture, Rect(0, 0, 30, 16));
    EXPECT_EQ(Check(canvas, Rect(0, 0, 30, 16), [](i32 x, i32 y) { return Source(x % 12, y % 12); }), "");

    canvas.Fill(Untouched);
    // A zero-wide source and a negative-height area must each leave the canvas alone; checking
    // against an empty Rect then expects every pixel Untouched.
    DrawTiled(picture, Rect(0, 0, 0, 5), area);
    DrawTiled(picture, Rect(0, 0, 5, 5), Rect(0, 0, 5, -1));
    EXPECT_EQ(Check(canvas, Rect(), [](i32, i32) { return Untouched; }), "")
        << "empty rectangles draw nothing";
}

TEST_F(Tiles, ScrolledTilesPutTheOffsetAtTheCorner)
{
    RawBitmap& picture = Picture(10, 7);
    // The offsets include whole multiples of the picture size, such as (10,14), and negative ones,
    // all folded back by Modulo.
    const Point offsets[] = {Point(0, 0), Point(10, 14),  Point(-3, 0),   Point(3, 0), Point(0, 5),
                             Point(4, 2), Point(-13, -1), Point(27, -30), Point(9, 6)};
    const Rect areas[] = {Rect(1, 2, 25, 17), Rect(3, 3, 4, 3), Rect(0, 0, 10, 7)};
    for (const Rect& area : areas)
        for (const Point& offset : offsets)
        {
            PixelCanvas canvas(30, 22, Untouched);
            canvas.MakeCurrent();
            // Area position (x,y) shows source (x + offset.x, y + offset.y) wrapped into 10 x 7;
            // with offset (-3,0), area column 0 shows source column 7.
            DrawScrolled(picture, area, offset);
            EXPECT_EQ(Check(canvas, area,
                            [&offset](i32 x, i32 y)
                            { return Source(Modulo(x + offset.x, 10), Modulo(y + offset.y, 7)); }),
                      "")
                << "offset " << offset.x << "," << offset.y << " area " << area.Width() << "x"
                << area.Height();
        }
}

TEST_F(Tiles, FramesKeepTheirCornersAndTileTheRest)
{
    RawBitmap& picture = Picture(9, 9);
    struct Case
    {
        Margins margins;
        Rect area;
    };
    const Case cases[] = {
        {Margins(3), Rect(2, 1, 30, 20)},
        {Margins(Size(1, 2), Size(4, 3)), Rect(0, 0, 23, 17)},
        {Margins(0), Rect(1, 1, 20, 12)},
        {Margins(Size(2, 0), Size(0, 1)), Rect(0, 3, 11, 10)},
    };
    for (const Case& c : cases)
    {
        // LeftTop gives the left and top margins; RightBottom gives the right and bottom ones.
        const i32 left = c.margins.LeftTop().width;
        const i32 top = c.margins.LeftTop().height;
        const i32 right = c.margins.RightBottom().width;
        const i32 bottom = c.margins.RightBottom().height;
        const i32 w = c.area.Width();
        const i32 h = c.area.Height();
        // Which source column or row a position of the area shows.
        auto pick = [](i32 at, i32 extent, i32 first, i32 last, i32 size)
        {
            if (at < first)
                return at;
            if (at >= extent - last)
                return size - last + (at - (extent - last));
            return first + (at - first) % (size - first - last);
        };
        PixelCanvas canvas(34, 24, Untouched);
        canvas.MakeCurrent();
        DrawFrame(picture, c.area, c.margins);
        EXPECT_EQ(Check(canvas, c.area,
                        [&](i32 x, i32 y)
                        { return Source(pick(x, w, left, right, 9), pick(y, h, top, bottom, 9)); }),
                  "")
            << c.area.Width() << "x" << c.area.Height();
    }

    // Narrower than the side margins: the corners and the vertical edges only.
    PixelCanvas canvas(10, 12, Untouched);
    canvas.MakeCurrent();
    // Five columns cannot hold two 3-wide margins, so the right margin starts at column 2 and
    // overlaps the left one; row 5 falls in the tiled middle.
    DrawFrame(picture, Rect(0, 0, 5, 12), Margins(3));
    EXPECT_EQ(canvas.At(0, 0), Source(0, 0));
    EXPECT_EQ(canvas.At(2, 0), Source(6, 0)) << "the top-right corner drawn over the top-left one";
    EXPECT_EQ(canvas.At(4, 0), Source(8, 0));
    EXPECT_EQ(canvas.At(0, 5), Source(0, 3 + (5 - 3) % 3));
    EXPECT_EQ(canvas.At(4, 5), Source(8, 3 + (5 - 3) % 3));
    // Column 5 lies outside the 5-wide frame.
    EXPECT_EQ(canvas.At(5, 5), Untouched);
}

// Tiling may copy a decoded piece rather than draw every copy: whatever the picture's alpha and the
// canvas's origin, clip, opacity and filter, every pixel must be what a Blit of each piece gives.
TEST_F(Tiles, TilesDrawAsABlitOfEachPieceWould)
{
    // Square RGBA pictures whose inside, two pixels in from the edge, is opaque or holds one
    // half-transparent pixel; the edge is translucent.
    const auto rgba = [this](i32 side, u8 innerAlpha) -> RawBitmap&
    {
        // Channels are 20x, 20y and 7(x + y). The two-pixel border has alpha 90, pixel (5,6) takes
        // innerAlpha, and every other pixel is 255.
        RawPicture raw;
        raw.format = Bitmap::RGBA8888;
        raw.width = side;
        raw.height = side;
        for (i32 y = 0; y < side; ++y)
            for (i32 x = 0; x < side; ++x)
            {
                const bool inner = x >= 2 && x < side - 2 && y >= 2 && y < side - 2;
                raw.rows.insert(raw.rows.end(), {u8(20 * x), u8(20 * y), u8(7 * (x + y)),
                                                 u8(!inner             ? 90
                                                    : x == 5 && y == 6 ? innerAlpha
                                                                       : 255)});
            }
        const std::string path = "/rgba" + std::to_string(files.files.Root()->FileCount());
        // Replacing bitmap frees the previous case's picture, so each iteration takes a fresh
        // reference from rgba.
        bitmap = std::make_unique<RawBitmap>("Rgba", files.Add(path.c_str(), raw.Bytes()));
        EXPECT_TRUE(bitmap->Load());
        return *bitmap;
    };
    struct Case
    {
        i32 side;
        u8 innerAlpha;
        Rect source;
        Point origin;
        Rect clip;
        u8 opacity;
        bool inverse;
    };
    // On a 12-wide picture, Rect(2,2,8,8) covers exactly the inside, columns and rows 2 to 9.
    // Rect(0,0,12,12) brings in the translucent border. innerAlpha 128 puts one half-transparent
    // pixel inside. Rect(6,6,8,8) reaches two pixels past the picture's right and bottom edges.
    const Case cases[] = {
        {12, 255, Rect(2, 2, 8, 8), Point(0, 0), Rect(0, 0, 240, 160), 255, false},
        {12, 255, Rect(2, 2, 8, 8), Point(3, -2), Rect(5, 4, 137, 79), 255, false},
        {12, 128, Rect(2, 2, 8, 8), Point(3, 2), Rect(0, 0, 240, 160), 255, false},
        {12, 255, Rect(2, 2, 8, 8), Point(0, 0), Rect(0, 0, 240, 160), 128, false},
        {12, 255, Rect(2, 2, 8, 8), Point(1, 1), Rect(0, 0, 240, 160), 255, true},
        {12, 255, Rect(0, 0, 12, 12), Point(0, 0), Rect(0, 0, 240, 160), 255, false},
        {12, 255, Rect(6, 6, 8, 8), Point(-4, 0), Rect(0, 0, 240, 160), 255, false},
        // Pieces too large to stand side by side in one strip: several strips make a row.
        {64, 255, Rect(2, 2, 60, 50), Point(2, 1), Rect(3, 0, 230, 150), 255, false},
        {40, 255, Rect(2, 2, 36, 30), Point(0, 0), Rect(0, 0, 240, 160), 255, false},
    };
    for (const Case& c : cases)
    {
        RawBitmap& picture = rgba(c.side, c.innerAlpha);
        InverseFilter inverse;
        const Rect area(1, 3, 230, 153);
        // Both canvases get the same position-dependent background and the same origin, clip,
        // opacity and filter, so any difference in blending, clipping or filtering shows between
        // them.
        const auto prepare = [&](PixelCanvas& canvas)
        {
            for (i16 y = 0; y < canvas.Height(); ++y)
                for (i16 x = 0; x < canvas.Width(); ++x)
                    canvas.At(x, y) = u16(x * 97 + y * 1031);
            canvas.MakeCurrent();
            canvas.SetOrigin(c.origin);
            canvas.SetClip(c.clip);
            canvas.SetOpacity(c.opacity);
            canvas.SetFilter(c.inverse ? &inverse : nullptr);
        };
        PixelCanvas tiled(240, 160);
        prepare(tiled);
        DrawTiled(picture, c.source, area);
        EXPECT_EQ(Canvas::Current(), &tiled) << "the canvas drawn on stays the current one";
        PixelCanvas pieces(240, 160);
        prepare(pieces);
        // The reference draws pieces row by row from the area's corner, each from the source's
        // corner and cut to what remains. With source 60 x 50 over the 230 x 153 area, a row holds
        // widths 60, 60, 60, 50 and the rows are 50, 50, 50, 3 tall.
        for (i32 y = 0; y < area.Height(); y += c.source.Height())
            for (i32 x = 0; x < area.Width(); x += c.source.Width())
                picture.Blit(Rect(c.source.Left(), c.source.Top(),
                                  i16(std::min<i32>(c.source.Width(), area.Width() - x)),
                                  i16(std::min<i32>(c.source.Height(), area.Height() - y))),
                             Point(i16(area.Left() + x), i16(area.Top() + y)));
        // Whole buffers are compared, so a pixel outside the clip that either draw touched also
        // fails.
        EXPECT_EQ(tiled.Buffer(), pieces.Buffer())
            << "side " << c.side << " alpha " << int(c.innerAlpha) << " source " << c.source.Left() << ","
            << c.source.Top() << " origin " << c.origin.x << "," << c.origin.y << " opacity "
            << int(c.opacity) << (c.inverse ? " inverse" : "");
    }
}
