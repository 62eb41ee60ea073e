#include "foundation/cache/ResourceCache.h"
#include "foundation/files/Directory.h"
#include "media/color/Palette.h"
#include "media/filters/InverseFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/PixelKeeper.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/media/support/RawBitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
class BitmapTest : public ::testing::Test
{
protected:
    std::unique_ptr<RawBitmap> Make(const RawPicture& picture, Ratio scale = Ratio())
    {
        const std::string path = "/picture" + std::to_string(files.files.Root()->FileCount()) + ".raw";
        auto bitmap = std::make_unique<RawBitmap>("Picture", files.Add(path.c_str(), picture.Bytes()));
        scaled = bitmap->SetScale(scale);
        if (!scale.IsScaling())
            scaled = bitmap->Load();
        return bitmap;
    }

    PictureFiles files;
    ResourceCache cache;
    bool scaled = false;
};

std::string Describe(const Color& color, u8 alpha)
{
    return std::to_string(color.Red()) + "," + std::to_string(color.Green()) + "," +
           std::to_string(color.Blue()) + "/" + std::to_string(alpha);
}

// The alpha is read first, in its own statement: as a call's two arguments their order would be the
// compiler's choice, and a picture kept as indexes reads its file again for its first colour.
std::string PixelOf(Bitmap& bitmap, i16 x, i16 y)
{
    const u8 alpha = bitmap.Alpha(x, y);
    return Describe(bitmap.GetColor(x, y), alpha);
}

// Pixels of format 4 or 5 from (red, green, blue[, alpha]) values.
RawPicture Direct(u32 format, i32 width, i32 height, const std::vector<u8>& bytes)
{
    RawPicture picture;
    picture.format = format;
    picture.width = width;
    picture.height = height;
    picture.rows = bytes;
    return picture;
}

// A 565 picture whose pixel (x, y) is x + 8 * y in every field that fits, for tracing where a
// scaled pixel came from.
RawPicture Numbered(i32 width, i32 height)
{
    RawPicture picture;
    picture.format = Bitmap::RGB565;
    picture.width = width;
    picture.height = height;
    for (i32 y = 0; y < height; ++y)
        for (i32 x = 0; x < width; ++x)
        {
            const u16 value = u16(x + 8 * y);
            picture.rows.push_back(u8(value));
            picture.rows.push_back(u8(value >> 8));
        }
    return picture;
}
} // namespace

TEST_F(BitmapTest, EveryFormatDecodesItsPixels)
{
    struct Case
    {
        const char* name;
        RawPicture picture;
        bool hasAlpha;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"indexed, entry 0 transparent",
         {Bitmap::Indexed, 2, 1, {0xF800, 0x07E0}, {0}, {0, 1}},
         true,
         "248,0,0/0",
         "0,252,0/255"},
        {"indexed",
         {Bitmap::Indexed, 2, 1, {0xF800, 0x07E0}, {}, {1, 0}},
         false,
         "0,252,0/255",
         "248,0,0/255"},
        {"indexed with alpha",
         {Bitmap::IndexedAlpha, 2, 1, {0xF800, 0x001F}, {}, {1, 77, 0, 255}},
         true,
         "0,0,248/77",
         "248,0,0/255"},
        {"565",
         {Bitmap::RGB565, 2, 1, {}, {}, {0x1F, 0x00, 0x00, 0xF8}},
         false,
         "0,0,248/255",
         "248,0,0/255"},
        {"565 with alpha",
         {Bitmap::RGB565Alpha, 2, 1, {}, {}, {0x1F, 0x00, 9, 0x00, 0xF8, 200}},
         true,
         "0,0,248/9",
         "248,0,0/200"},
        {"888", {Bitmap::RGB888, 2, 1, {}, {}, {1, 2, 3, 4, 5, 6}}, false, "1,2,3/255", "4,5,6/255"},
        {"8888", {Bitmap::RGBA8888, 2, 1, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8}}, true, "1,2,3/4", "5,6,7/8"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto bitmap = Make(c.picture);
        ASSERT_TRUE(scaled);
        EXPECT_EQ(bitmap->PixelFormat(), c.picture.format);
        EXPECT_EQ(bitmap->HasAlpha(), c.hasAlpha);
        EXPECT_EQ(PixelOf(*bitmap, 0, 0), c.first);
        EXPECT_EQ(PixelOf(*bitmap, 1, 0), c.second);
        // Both argument forms reach the same pixel, through the bitmap and through the picture.
        Picture& picture = *bitmap;
        EXPECT_EQ(Describe(bitmap->GetColor(Point(1, 0)), bitmap->Alpha(Point(1, 0))), c.second);
        EXPECT_EQ(Describe(picture.GetColor(Point(1, 0)), picture.Alpha(1, 0)), c.second);
        // Outside the picture: black and transparent.
        for (const Point& outside : {Point(2, 0), Point(-1, 0), Point(0, 1), Point(0, -1)})
            EXPECT_EQ(PixelOf(*bitmap, outside.x, outside.y), "0,0,0/0");
    }
}

TEST_F(BitmapTest, IndexesPastThePaletteReadBlack)
{
    auto bitmap = Make({Bitmap::Indexed, 4, 1, {0xF800, 0x07E0}, {}, {0, 1, 2, 255}});
    EXPECT_EQ(bitmap->PaletteCount(), 2);
    EXPECT_EQ(PixelOf(*bitmap, 2, 0), "0,0,0/255");
    EXPECT_EQ(PixelOf(*bitmap, 3, 0), "0,0,0/255");
    std::unique_ptr<Palette> palette(bitmap->Palette());
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->Count(), 2);
    EXPECT_EQ(palette->Get(1), 0x07E0);
    EXPECT_EQ(Make(Numbered(2, 2))->Palette(), nullptr);
}

TEST_F(BitmapTest, ShrinkingAveragesBlocksAndEnlargingTakesTheNearest)
{
    {
        // 5 x 5 at 50/100: 3 x 3, and pixel (2, 2) has only source pixel (4, 4) in its block.
        auto bitmap = Make(Numbered(5, 5), Ratio(50, 100));
        EXPECT_EQ(bitmap->Width(), 3);
        EXPECT_EQ(bitmap->Height(), 3);
        EXPECT_EQ(bitmap->GetColor(2, 2).ToRGB565(), 4 + 8 * 4);
    }
    {
        // 4 x 4 at 75/100 (k = 1): 3 x 3, new pixel (x, y) is source (x x 100 / 75, ...).
        auto bitmap = Make(Numbered(4, 4), Ratio(75, 100));
        EXPECT_EQ(bitmap->Width(), 3);
        EXPECT_EQ(bitmap->GetColor(2, 0).ToRGB565(), 2);
        EXPECT_EQ(bitmap->GetColor(1, 1).ToRGB565(), 1 + 8);
        EXPECT_EQ(bitmap->GetColor(2, 2).ToRGB565(), 2 + 16);
    }
    {
        // Alpha-weighted: red and blue opaque, two transparent greens.
        auto bitmap =
            Make(Direct(Bitmap::RGBA8888, 2, 2, {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 0, 0, 255, 0, 0}),
                 Ratio(50, 100));
        EXPECT_EQ(PixelOf(*bitmap, 0, 0), "127,0,127/255");
    }
    {
        // All transparent: the last pixel's colour.
        auto bitmap =
            Make(Direct(Bitmap::RGBA8888, 2, 2, {10, 10, 10, 0, 20, 20, 20, 0, 30, 30, 30, 0, 40, 40, 40, 0}),
                 Ratio(50, 100));
        EXPECT_EQ(PixelOf(*bitmap, 0, 0), "40,40,40/0");
    }
    {
        // Indexed: the bottom-right pixel's index of each block; alpha entries stay.
        RawPicture indexed{Bitmap::Indexed,         4, 2, {0x0001, 0x0002, 0x0003, 0x0004}, {0},
                           {0, 1, 2, 3, 1, 2, 3, 0}};
        auto bitmap = Make(indexed, Ratio(50, 100));
        EXPECT_EQ(bitmap->Width(), 2);
        EXPECT_EQ(bitmap->GetColor(0, 0).ToRGB565(), 0x0003);
        EXPECT_EQ(PixelOf(*bitmap, 1, 0), "0,0,8/0") << "index 0, transparent";
    }
    {
        // Indexed with alpha: the first pixel with the largest alpha; none visible gives index 0.
        RawPicture picture{Bitmap::IndexedAlpha,
                           4,
                           2,
                           {0x0001, 0x0002, 0x0003, 0x0004, 0x0005},
                           {},
                           {1, 50, 2, 200, 4, 0, 4, 0, 3, 200, 4, 10, 4, 0, 4, 0}};
        auto bitmap = Make(picture, Ratio(50, 100));
        EXPECT_EQ(bitmap->GetColor(0, 0).ToRGB565(), 0x0003);
        EXPECT_EQ(bitmap->Alpha(0, 0), 200);
        EXPECT_EQ(bitmap->GetColor(1, 0).ToRGB565(), 0x0001);
        EXPECT_EQ(bitmap->Alpha(1, 0), 0);
    }
    {
        // 565 with alpha keeps the largest alpha after the colour.
        RawPicture picture{Bitmap::RGB565Alpha, 2, 1, {}, {}, {0x1F, 0x00, 100, 0x00, 0xF8, 100}};
        auto bitmap = Make(picture, Ratio(50, 100));
        EXPECT_EQ(PixelOf(*bitmap, 0, 0), "120,0,120/100");
    }
    {
        // Enlarging: the nearest pixel.
        auto bitmap = Make(Numbered(2, 1), Ratio(200, 100));
        EXPECT_EQ(bitmap->Width(), 4);
        EXPECT_EQ(bitmap->Height(), 2);
        const u16 expected[] = {0, 0, 1, 1};
        for (i16 x = 0; x < 4; ++x)
            EXPECT_EQ(bitmap->GetColor(x, 1).ToRGB565(), expected[x]);
    }
    for (const Ratio& none : {Ratio(0, 100), Ratio(100, 0), Ratio(7, 7)})
    {
        auto bitmap = Make(Numbered(3, 2), none);
        EXPECT_TRUE(scaled);
        EXPECT_EQ(bitmap->Width(), 3) << "a ratio with a zero part scales nothing";
        EXPECT_EQ(bitmap->GetColor(2, 1).ToRGB565(), 2 + 8);
    }
}

TEST_F(BitmapTest, DrawingAppliesAlphaOpacityAndFilter)
{
    auto bitmap =
        Make(Direct(Bitmap::RGBA8888, 3, 1, {255, 255, 255, 255, 255, 255, 255, 200, 255, 255, 255, 0}));
    struct Case
    {
        u8 opacity;
        u16 first;
        u16 second;
    };
    auto over = [](u8 alpha, u16 colour = 0xFFFF)
    {
        u16 pixel = 0;
        Color::BlendRGB565(pixel, colour, alpha);
        return pixel;
    };
    const Case cases[] = {
        {255, 0xFFFF, over(200)},
        {128, over(128), over(100)}, // 200 x 128 >> 8 = 100
        {0, 0, 0},
    };
    // The same alphas from an indexed picture's alpha entries; an index past them is opaque.
    auto indexed =
        Make({Bitmap::Indexed, 4, 1, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, {255, 200, 0}, {0, 1, 2, 3}});
    for (const Case& c : cases)
        for (Bitmap* picture : {static_cast<Bitmap*>(bitmap.get()), static_cast<Bitmap*>(indexed.get())})
        {
            const std::string what =
                std::to_string(picture->PixelFormat()) + " at " + std::to_string(c.opacity);
            PixelCanvas canvas(4, 1);
            canvas.MakeCurrent();
            canvas.SetOpacity(c.opacity);
            picture->Draw(0, 0);
            EXPECT_EQ(canvas.At(0, 0), c.first) << what;
            EXPECT_EQ(canvas.At(1, 0), c.second) << what;
            EXPECT_EQ(canvas.At(2, 0), 0) << what << ": alpha 0 is skipped";
            if (picture == indexed.get())
            {
                EXPECT_EQ(canvas.At(3, 0), c.first) << what;
            }
        }

    // A filter is applied to every pixel, also on the row-copy format.
    auto plain = Make(Numbered(2, 1));
    InverseFilter inverse;
    PixelCanvas canvas(2, 1, 0x1234);
    canvas.MakeCurrent();
    plain->Draw(Point(0, 0));
    EXPECT_EQ(canvas.At(1, 0), 1);
    canvas.SetFilter(&inverse);
    plain->Draw(0, 0);
    EXPECT_EQ(canvas.At(0, 0), u16(~0));
    EXPECT_EQ(canvas.At(1, 0), u16(~1));

    // An indexed picture's colours go through the filter, and its alphas take the opacity.
    auto red = Make({Bitmap::Indexed, 3, 1, {0xF800, 0x001F}, {255, 200}, {0, 1, 0}});
    PixelCanvas tinted(3, 1);
    tinted.MakeCurrent();
    tinted.SetOpacity(128);
    tinted.SetFilter(&inverse);
    red->Draw(0, 0);
    EXPECT_EQ(tinted.At(0, 0), over(128, u16(~0xF800)));
    EXPECT_EQ(tinted.At(1, 0), over(100, u16(~0x001F)));
    EXPECT_EQ(tinted.At(2, 0), over(128, u16(~0xF800)));
}

TEST_F(BitmapTest, BlitDrawsThePartInsideThePictureAtThePoint)
{
    auto bitmap = Make(Numbered(4, 4));
    PixelCanvas canvas(6, 6, 0xFFFF);
    canvas.MakeCurrent();
    canvas.SetOrigin(Point(1, 1));
    canvas.SetClip(Rect(0, 0, 5, 5));
    // The rectangle starts outside the picture: its inside part lands at the point itself.
    bitmap->Blit(Rect(-2, 1, 4, 2), Point(0, 0));
    EXPECT_EQ(canvas.At(1, 1), 8);
    EXPECT_EQ(canvas.At(2, 1), 9);
    EXPECT_EQ(canvas.At(1, 2), 16);
    EXPECT_EQ(canvas.At(3, 1), 0xFFFF);
    // Clipped at the canvas's clip: only columns and rows below 5 change.
    bitmap->Blit(Rect(0, 0, 4, 4), Point(2, 2));
    EXPECT_EQ(canvas.At(4, 4), 8 + 1);
    EXPECT_EQ(canvas.At(5, 5), 0xFFFF);

    GuardedCanvas guarded(7, 5);
    guarded.Surface().MakeCurrent();
    auto alpha = Make(Direct(Bitmap::RGBA8888, 3, 3, std::vector<u8>(36, 200)));
    for (i16 y = -6; y <= 6; ++y)
        for (i16 x = -6; x <= 8; ++x)
        {
            bitmap->Blit(Rect(i16(x - 3), i16(y - 3), 9, 9), Point(x, y));
            alpha->Draw(x, y);
        }
    EXPECT_TRUE(guarded.GuardsIntact());
}

TEST_F(BitmapTest, PixelsComeAndGoThroughTheCache)
{
    auto bitmap = Make(Numbered(4, 2));
    EXPECT_FALSE(bitmap->IsLoaded()) << "Load reads the header only";
    EXPECT_EQ(bitmap->pixelReads, 0);
    EXPECT_EQ(bitmap->GetColor(1, 1).ToRGB565(), 9);
    EXPECT_EQ(bitmap->pixelReads, 1);
    EXPECT_EQ(bitmap->ByteSize(), 16u);
    EXPECT_EQ(cache.Total(), 16u);
    cache.UnloadAll();
    EXPECT_EQ(bitmap->ByteSize(), 0u);
    EXPECT_EQ(cache.Total(), 0u);
    EXPECT_EQ(bitmap->Alpha(0, 0), 255);
    EXPECT_EQ(bitmap->pixelReads, 2) << "the next use reads the file again";
    bitmap.reset();
    EXPECT_EQ(cache.Total(), 0u) << "a destroyed bitmap leaves the total";
}

TEST_F(BitmapTest, APictureThatDrawsNothingInsideTheClipIsNotRead)
{
    auto bitmap = Make(Numbered(4, 4));
    PixelCanvas canvas(6, 6, 0xFFFF);
    canvas.MakeCurrent();
    canvas.SetOrigin(Point(1, 1));
    canvas.SetClip(Rect(0, 0, 3, 3));
    // Past the clip's right and bottom edges, before its left one, and a source rectangle beside
    // the picture: the header's size tells that nothing shows, and the file is not read.
    for (const auto& [source, to] :
         {std::pair(Rect(0, 0, 4, 4), Point(2, 0)), std::pair(Rect(0, 0, 4, 4), Point(0, 2)),
          std::pair(Rect(0, 0, 4, 4), Point(-5, 0)), std::pair(Rect(4, 0, 2, 2), Point(0, 0))})
        bitmap->Blit(source, to);
    EXPECT_EQ(bitmap->pixelReads, 0);
    EXPECT_FALSE(bitmap->IsLoaded());
    EXPECT_EQ(canvas.At(2, 2), 0xFFFF);
    // One pixel inside the clip reads the picture and draws it.
    bitmap->Blit(Rect(0, 0, 4, 4), Point(1, 1));
    EXPECT_EQ(bitmap->pixelReads, 1);
    EXPECT_EQ(canvas.At(2, 2), 0);
    cache.UnloadAll();
    bitmap->Blit(Rect(0, 0, 4, 4), Point(2, 2));
    EXPECT_EQ(bitmap->pixelReads, 1) << "unloaded again, it is still read only to draw";
}

TEST_F(BitmapTest, PixelsThatCannotBeReadDrawNothing)
{
    auto bitmap = Make(Direct(Bitmap::RGB888, 2, 2, std::vector<u8>(12, 255)));
    bitmap->failPixels = true;
    PixelCanvas canvas(2, 2, 0x1234);
    canvas.MakeCurrent();
    bitmap->Draw(0, 0);
    EXPECT_TRUE(bitmap->IsLoaded()) << "a failed read counts as loaded";
    EXPECT_FALSE(bitmap->HasPixels());
    EXPECT_EQ(canvas.At(1, 1), 0x1234);
    EXPECT_EQ(PixelOf(*bitmap, 1, 1), "0,0,0/0");
    EXPECT_EQ(Describe(bitmap->AverageColor(), 0), "0,0,0/0");
    EXPECT_EQ(bitmap->pixelReads, 1) << "and is not read again at every use";
    EXPECT_EQ(cache.Total(), 0u);

    // Without a file nothing loads at all.
    RawBitmap nothing("Nothing", nullptr);
    EXPECT_FALSE(nothing.Load());
    nothing.Draw(0, 0);
    EXPECT_EQ(PixelOf(nothing, 0, 0), "0,0,0/0");
}

// Keeps a copy of each bitmap's pixels and gives it back, `cut` bytes short.
class CopyKeeper : public PixelKeeper
{
public:
    CopyKeeper() { Install(this); }

    bool Restore(Bitmap& bitmap) override
    {
        const auto kept = copies.find(&bitmap);
        return kept != copies.end() &&
               bitmap.AdoptPixels(kept->second.data(), u32(kept->second.size()) - cut);
    }

    void Keep(const Bitmap& bitmap) override
    {
        copies[&bitmap].assign(bitmap.PixelData(), bitmap.PixelData() + bitmap.ByteSize());
    }

    std::map<const Bitmap*, std::vector<u8>> copies;
    u32 cut = 0;
};

std::string EveryPixel(Bitmap& bitmap)
{
    std::string pixels;
    for (i16 y = 0; y < bitmap.Height(); ++y)
        for (i16 x = 0; x < bitmap.Width(); ++x)
            pixels += PixelOf(bitmap, x, y) + " ";
    return pixels;
}

// Pictures of direct colours that show few colours keep a byte a pixel and draw the same pixels
// as at their file's format; their colours read come at the file's precision.
TEST_F(BitmapTest, FewColoursAreKeptAsIndexesThatDrawTheSame)
{
    // 257 colours, one more than a palette holds.
    std::vector<u8> many;
    for (u32 i = 0; i < 257; ++i)
        many.insert(many.end(), {u8(i * 8), u8(i), u8(i / 32 * 8), 255});
    struct Case
    {
        const char* name;
        RawPicture picture;
        u32 keptBytes;
    };
    const Case cases[] = {
        // Transparent pixels of any colour are one entry; the translucent ones keep their alpha.
        {"with alpha", Direct(Bitmap::RGBA8888, 4, 2, {1, 2, 3,   4,   200, 100, 50,  255, 9,   9,  9,
                                                       0, 7, 7,   7,   0,   200, 100, 50,  255, 1,  2,
                                                       3, 4, 255, 255, 255, 128, 0,   0,   0,   255}),
         8 + Bitmap::PaletteAreaBytes + 5},
        {"opaque", Direct(Bitmap::RGB888, 3, 1, {10, 20, 30, 40, 50, 60, 10, 20, 30}),
         3 + Bitmap::PaletteAreaBytes},
        {"too many colours", Direct(Bitmap::RGBA8888, 257, 1, many), 257 * 4},
    };
    InverseFilter inverse;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const i16 width = i16(c.picture.width);
        const i16 height = i16(c.picture.height);
        // Every pixel of the picture drawn plain, at half opacity and through a filter.
        auto drawn = [&](Bitmap& picture)
        {
            std::vector<u16> pixels;
            for (const u8 opacity : {u8(255), u8(128)})
                for (Filter* filter : {static_cast<Filter*>(nullptr), static_cast<Filter*>(&inverse)})
                {
                    PixelCanvas canvas(width, height, 0x4208);
                    canvas.MakeCurrent();
                    canvas.SetOpacity(opacity);
                    canvas.SetFilter(filter);
                    picture.Draw(0, 0);
                    for (i16 y = 0; y < height; ++y)
                        for (i16 x = 0; x < width; ++x)
                            pixels.push_back(canvas.At(x, y));
                }
            return pixels;
        };
        // One drawn before any colour is read (as kept), one after (at the file's format).
        auto kept = Make(c.picture);
        auto read = Make(c.picture);
        const std::vector<u16> keptPixels = drawn(*kept);
        (void)read->GetColor(0, 0);
        EXPECT_EQ(kept->ByteSize(), c.keptBytes);
        EXPECT_EQ(keptPixels, drawn(*read)) << "the same pixels drawn either way";
        EXPECT_EQ(kept->PixelFormat(), c.picture.format);
        EXPECT_EQ(kept->Palette(), nullptr) << "the file's format has no palette";

        // Its colours read, the picture holds them as the file does, and keeps them so.
        const u32 fileBytes = u32(c.picture.width * c.picture.height) * Bitmap::PixelBytes(c.picture.format);
        EXPECT_EQ(PixelOf(*kept, 0, 0), PixelOf(*read, 0, 0));
        EXPECT_EQ(kept->ByteSize(), fileBytes);
        cache.UnloadAll();
        PixelCanvas canvas(width, height);
        canvas.MakeCurrent();
        kept->Draw(0, 0);
        EXPECT_EQ(kept->ByteSize(), fileBytes);
    }
    // The kept indexes hold each pixel's alpha (read before any colour is), and the colour comes
    // at the file's precision.
    auto fresh = Make(cases[0].picture);
    const u8 alpha = fresh->Alpha(1, 1);
    EXPECT_EQ(Describe(fresh->GetColor(1, 1), alpha), "1,2,3/4");
}

TEST_F(BitmapTest, AKeptCopyGivesThePixelsOfARead)
{
    struct Case
    {
        const char* name;
        RawPicture picture;
        Ratio scale;
    };
    const Case cases[] = {
        {"indexed with alpha entries",
         {Bitmap::Indexed, 2, 2, {0xF800, 0x07E0, 0x001F}, {0, 90}, {0, 1, 2, 1}},
         {}},
        {"indexed, shrunk",
         {Bitmap::IndexedAlpha, 4, 2, {0x0001, 0x0002}, {}, std::vector<u8>(16, 1)},
         {50, 100}},
        {"565, shrunk", Numbered(6, 4), {50, 100}},
        {"8888", Direct(Bitmap::RGBA8888, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto read = Make(c.picture, c.scale);
        const std::string pixels = EveryPixel(*read);
        const u32 bytes = read->ByteSize();
        read.reset();

        CopyKeeper keeper;
        auto bitmap = Make(c.picture, c.scale);
        EXPECT_EQ(EveryPixel(*bitmap), pixels);
        EXPECT_EQ(keeper.copies.count(bitmap.get()), 1u) << "a read is kept";
        cache.UnloadAll();
        EXPECT_EQ(EveryPixel(*bitmap), pixels) << "the copy gives the same pixels";
        EXPECT_EQ(bitmap->pixelReads, 1) << "without reading them again";
        // A picture kept as indexes reads its file once more when its colours are first read.
        const int colourRead = c.picture.format == Bitmap::RGBA8888 ? 1 : 0;
        EXPECT_EQ(bitmap->headerReads, 3 + colourRead) << "the header still tells the picture";
        EXPECT_EQ(bitmap->ByteSize(), bytes);
        EXPECT_EQ(cache.Total(), bytes) << "and counts as a read";

        // A copy that does not fill the block is refused, and the file is read instead.
        keeper.cut = 1;
        cache.UnloadAll();
        EXPECT_EQ(EveryPixel(*bitmap), pixels);
        EXPECT_EQ(bitmap->pixelReads, 2);
    }

    // A read that failed is not kept.
    CopyKeeper keeper;
    auto broken = Make(Numbered(2, 2));
    broken->failPixels = true;
    EXPECT_FALSE(broken->HasAlpha() && broken->HasPixels());
    EXPECT_EQ(EveryPixel(*broken), "0,0,0/0 0,0,0/0 0,0,0/0 0,0,0/0 ");
    EXPECT_TRUE(keeper.copies.empty());
}

TEST_F(BitmapTest, HeadersAndScalesOutOfRangeAreRefused)
{
    struct Case
    {
        const char* name;
        RawPicture picture;
        Ratio scale;
    };
    const Case cases[] = {
        {"zero width", Direct(Bitmap::RGB888, 0, 2, {}), Ratio()},
        {"negative height", Direct(Bitmap::RGB888, 2, -2, {}), Ratio()},
        {"wider than 32767", Direct(Bitmap::RGB888, 32768, 1, {}), Ratio()},
        {"wider than 16 bits", Direct(Bitmap::RGB888, 65537, 1, {}), Ratio()},
        {"a block over the limit", Direct(Bitmap::RGBA8888, 2049, 2048, {}), Ratio()},
        {"an unknown format", Direct(6, 1, 1, {0, 0, 0, 0}), Ratio()},
        {"enlarged past 32767", Direct(Bitmap::Indexed, 20000, 1, {}), Ratio(200, 100)},
        {"enlarged past the block limit", Direct(Bitmap::RGBA8888, 1500, 1500, {}), Ratio(200, 100)},
        {"shrunk to nothing", Direct(Bitmap::RGB888, 1, 1, {1, 2, 3}), Ratio(25, 100)},
    };
    for (const Case& c : cases)
    {
        auto bitmap = Make(c.picture, c.scale);
        EXPECT_FALSE(scaled) << c.name;
        EXPECT_EQ(PixelOf(*bitmap, 0, 0), "0,0,0/0") << c.name;
        EXPECT_EQ(cache.Total(), 0u) << c.name;
    }
    // The largest accepted sides.
    auto tall = Make(Direct(Bitmap::Indexed, 1, 32767, {}));
    EXPECT_TRUE(scaled);
    EXPECT_EQ(tall->Height(), 32767);
}

TEST_F(BitmapTest, SetScaleReloadsAtTheNewRatio)
{
    // Every value of Numbered(4, 4) lies in the blue field, whose component is 8 x the value.
    auto bitmap = Make(Numbered(4, 4));
    EXPECT_EQ(bitmap->GetColor(3, 3).ToRGB565(), 27);
    EXPECT_TRUE(bitmap->SetScale(Ratio(100, 100)));
    EXPECT_TRUE(bitmap->IsLoaded()) << "the same ratio changes nothing";
    EXPECT_EQ(bitmap->pixelReads, 1);

    EXPECT_TRUE(bitmap->SetScale(Ratio(50, 100)));
    EXPECT_FALSE(bitmap->IsLoaded());
    EXPECT_EQ(bitmap->Width(), 2);
    // The mean of 18, 19, 26 and 27.
    EXPECT_EQ(bitmap->GetColor(1, 1).ToRGB565(), 22);

    // Locked pixels stay at their scale until they are next loaded; the size follows at once.
    bitmap->Lock();
    EXPECT_TRUE(bitmap->SetScale(Ratio(25, 100)));
    EXPECT_EQ(bitmap->Width(), 1);
    EXPECT_EQ(bitmap->GetColor(1, 1).ToRGB565(), 22);
    PixelCanvas canvas(3, 3, 0xFFFF);
    canvas.MakeCurrent();
    bitmap->Draw(0, 0);
    EXPECT_EQ(canvas.At(1, 0), 0xFFFF) << "only the picture's size is drawn";
    bitmap->Unlock();
    cache.UnloadAll();
    // All sixteen: the mean value is 1.5 + 8 x 1.5 = 13.5, blue component 108.
    EXPECT_EQ(bitmap->GetColor(0, 0).ToRGB565(), 13);
    EXPECT_EQ(PixelOf(*bitmap, 1, 0), "0,0,0/0");

    EXPECT_TRUE(bitmap->ResetScale());
    EXPECT_EQ(bitmap->Width(), 4);
    EXPECT_EQ(bitmap->GetColor(3, 3).ToRGB565(), 27);
}

TEST_F(BitmapTest, AverageColorWeighsByAlpha)
{
    auto bitmap = Make(Direct(Bitmap::RGBA8888, 2, 1, {200, 0, 0, 255, 0, 0, 100, 85}));
    EXPECT_EQ(Describe(bitmap->AverageColor(), 0), "150,0,25/0");
    auto hidden = Make(Direct(Bitmap::RGBA8888, 1, 1, {200, 0, 0, 0}));
    EXPECT_EQ(Describe(hidden->AverageColor(), 0), "0,0,0/0");
}

TEST_F(BitmapTest, PicturesDrawCentredAndAnswerToTheirNames)
{
    auto bitmap = Make(Numbered(5, 4));
    PixelCanvas canvas(20, 20, 0xFFFF);
    canvas.MakeCurrent();
    canvas.SetOrigin(Point(5, 5));
    bitmap->DrawCentered(0, 0); // at (-2, -2)
    EXPECT_EQ(canvas.At(3, 3), 0);
    EXPECT_EQ(canvas.At(2, 3), 0xFFFF);
    EXPECT_EQ(canvas.At(7, 6), 4 + 8 * 3);
    canvas.Fill(0xFFFF);
    canvas.ResetOrigin();
    bitmap->DrawCenteredIn(Size(9, 8)); // at (2, 2)
    EXPECT_EQ(canvas.At(2, 2), 0);
    EXPECT_EQ(canvas.At(1, 2), 0xFFFF);
    bitmap->DrawCenteredIn(Rect(10, 10, 4, 4)); // centre (12, 12): at (10, 10)
    EXPECT_EQ(canvas.At(10, 10), 0);
    bitmap->DrawCentered(Point(16, 16)); // at (14, 14)
    EXPECT_EQ(canvas.At(14, 14), 0);
    EXPECT_EQ(canvas.At(13, 14), 0xFFFF);

    EXPECT_TRUE(bitmap->IsNamed("Picture"));
    EXPECT_FALSE(bitmap->IsNamed("picture"));
    EXPECT_FALSE(bitmap->IsNamed(nullptr));
    RawBitmap unnamed(nullptr, nullptr);
    EXPECT_TRUE(unnamed.IsNamed(nullptr));
    EXPECT_FALSE(unnamed.IsNamed(""));
}
