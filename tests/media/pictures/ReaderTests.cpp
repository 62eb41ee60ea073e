/*
 * Tests the DIBitmap, PortableNG and Targa readers against committed fixtures and against bytes
 * built here by the BmpBytes, PngBytes and TgaBytes helpers. Each test adds bytes to an in-memory
 * PictureFiles tree through the ReaderTest fixture, loads them, and compares pixels as
 * red,green,blue/alpha text, so a failure prints both colours. Expected colours go through Packed
 * where the read pixel passes through RGB565, and through Exact where eight bits a channel
 * survive. The cases cover accepted and refused headers, palettes and transparency, cut or garbled
 * files, lookup and scaling from scene nodes, and a PNG chunk claiming a huge length.
 */
#include "foundation/cache/ResourceCache.h"
#include "foundation/files/Directory.h"
#include "foundation/memory/Heap.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/DIBitmap.h"
#include "media/pictures/PortableNG.h"
#include "media/pictures/Targa.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <gtest/gtest.h>
#include <png.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Returns text rather than a struct so that EXPECT_EQ on two of them shows both colours when they
// differ.
std::string DescribeColor(const Color& color, u8 alpha)
{
    return std::to_string(color.Red()) + "," + std::to_string(color.Green()) + "," +
           std::to_string(color.Blue()) + "/" + std::to_string(alpha);
}

// An unloaded bitmap reads as 0,0,0/0 through this in the tests below.
std::string ReadPixel(Bitmap& bitmap, i16 x, i16 y)
{
    return DescribeColor(bitmap.GetColor(x, y), bitmap.Alpha(x, y));
}

// What a colour reads back as after packing to RGB565.
std::string Packed(int red, int green, int blue, int alpha)
{
    return DescribeColor(Color(Color::Pack(u8(red), u8(green), u8(blue))), u8(alpha));
}

// Keeps all eight bits of each channel, for pixels that are read back without packing.
std::string Exact(int red, int green, int blue, int alpha)
{
    return DescribeColor(Color(u8(red), u8(green), u8(blue)), u8(alpha));
}

class ReaderTest : public ::testing::Test
{
protected:
    // Each path is named after the root's current file count, so repeated reads in one test use
    // new paths as each Add grows the tree. The bitmap is returned even when Load fails, so a test
    // can check what an unloaded reader reports.
    template <class Reader> std::unique_ptr<Reader> Read(const std::vector<u8>& bytes, bool& loaded)
    {
        const std::string path = "/file" + std::to_string(files.files.Root()->FileCount());
        auto bitmap = std::make_unique<Reader>("Picture", files.Add(path.c_str(), bytes));
        loaded = bitmap->Load();
        return bitmap;
    }

    // Holds every file a test adds; its directory tree is reached through files.files.
    PictureFiles files;
    ResourceCache cache;
};

// The pixels of the committed fixtures, as tests/media/fixtures/make-pictures.py writes them.
const int bmpRows[3][5] = {{0, 1, 2, 3, 0}, {1, 1, 2, 2, 3}, {3, 2, 1, 0, 0}};
// Palette of Transparent.bmp by index, read through bmpRows; entry 0 is the one the
// transparent-entry test expects to be skipped.
const int bmpPalette[4][3] = {{255, 0, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const int pngIndexes[3][5] = {{0, 1, 2, 3, 4}, {5, 4, 3, 2, 1}, {1, 1, 0, 5, 5}};
const int pngPalette[6][3] = {{0, 0, 0},    {255, 255, 255}, {200, 100, 50},
                              {10, 20, 30}, {0, 128, 255},   {255, 255, 0}};
// Alpha of palette entries 0 and 1 only; the other four entries have no alpha entry and read
// opaque, which matches an AlphaEntryCount of 2.
const int pngAlphas[2] = {0, 128};
} // namespace

TEST_F(ReaderTest, TheFixturesReadAsTheyWereWritten)
{
    bool loaded = false;
    auto bmp = Read<DIBitmap>(PictureFixture("Transparent.bmp"), loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(bmp->Width(), 5);
    EXPECT_EQ(bmp->Height(), 3);
    EXPECT_EQ(bmp->PaletteCount(), 4);
    EXPECT_FALSE(bmp->HasAlpha()) << "no transparent entries asked for";
    for (i16 y = 0; y < 3; ++y)
        for (i16 x = 0; x < 5; ++x)
        {
            // bmpRows lists the top row first, the order the bitmap is read in, not the
            // bottom-first order a BMP stores.
            const int* rgb = bmpPalette[bmpRows[y][x]];
            EXPECT_EQ(ReadPixel(*bmp, x, y), Packed(rgb[0], rgb[1], rgb[2], 255)) << x << "," << y;
        }

    auto png = Read<PortableNG>(PictureFixture("Palette4.png"), loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(png->PixelFormat(), Bitmap::Indexed);
    EXPECT_EQ(png->PaletteCount(), 6);
    EXPECT_EQ(png->AlphaEntryCount(), 2);
    EXPECT_TRUE(png->HasAlpha());
    for (i16 y = 0; y < 3; ++y)
        for (i16 x = 0; x < 5; ++x)
        {
            const int index = pngIndexes[y][x];
            const int* rgb = pngPalette[index];
            // Index 0 reads with alpha 0 and index 1 with alpha 128; every other index is opaque.
            EXPECT_EQ(ReadPixel(*png, x, y),
                      Packed(rgb[0], rgb[1], rgb[2], index < 2 ? pngAlphas[index] : 255))
                << x << "," << y;
        }

    auto rgb = Read<PortableNG>(PictureFixture("Rgb.png"), loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(rgb->PixelFormat(), Bitmap::RGB888);
    EXPECT_FALSE(rgb->HasAlpha());
    auto rgba = Read<PortableNG>(PictureFixture("Rgba.png"), loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(rgba->PixelFormat(), Bitmap::RGBA8888);
    EXPECT_TRUE(rgba->HasAlpha());
    for (i16 y = 0; y < 3; ++y)
        for (i16 x = 0; x < 4; ++x)
        {
            // Both fixtures are 4 x 3 gradients following these formulas: at (2,1) Rgb reads
            // 120,100,145 and Rgba reads 160,120,40 with alpha (2 + 4) * 20 = 120.
            EXPECT_EQ(ReadPixel(*rgb, x, y), Exact(x * 60, y * 100, 255 - x * 50 - y * 10, 255));
            EXPECT_EQ(ReadPixel(*rgba, x, y), Exact(x * 80, y * 120, 40, (x + 4 * y) * 20));
        }

    auto tga = Read<Targa>(PictureFixture("Rgba.tga"), loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(tga->PixelFormat(), Bitmap::RGBA8888);
    // Rgba.tga is 3 x 2, so (2,1) reads 12,21,33 with alpha 100 + 50 * 2 = 200.
    for (i16 y = 0; y < 2; ++y)
        for (i16 x = 0; x < 3; ++x)
            EXPECT_EQ(ReadPixel(*tga, x, y), Exact(10 + x, 20 + y, 30 + x + y, 100 + 50 * x));
}

TEST_F(ReaderTest, BitmapNodesFindTheirFilesAndScales)
{
    // The fixture is added both directly in Pictures and in its Sub folder, so a lookup confined
    // to the folder can be told from one that descends into subfolders.
    Directory* folder = files.files.Root()->CreateFolder("Pictures");
    ASSERT_NE(files.Add("/Pictures/Transparent.bmp", PictureFixture("Transparent.bmp")), nullptr);
    ASSERT_NE(files.Add("/Pictures/Sub/Other.bmp", PictureFixture("Transparent.bmp")), nullptr);

    // text is the scene node, name a file name to use instead of the node's own (nullptr for
    // none), found whether a file is located, alphaEntries the transparent-entry count and scale
    // the ratio the bitmap should take.
    struct Case
    {
        const char* text;
        const char* name;
        bool found;
        u16 alphaEntries;
        Ratio scale;
    };
    GraphicsManager manager;
    // Bitmaps built after this take half scale unless their node says .NoScale, as every case
    // below expects.
    manager.SetDisplayRatio(Ratio(50, 100));
    // A number after the file name sets the transparent-entry count. A node without a file name is
    // looked up by the name passed in, or else by the node's own name.
    const Case cases[] = {
        {"Sprite: DIBitmap(\"Transparent.bmp\", 1);", nullptr, true, 1, Ratio(50, 100)},
        {"Sprite: DIBitmap(\"Sub/Other.bmp\") { .NoScale; }", nullptr, true, 0, Ratio(100, 100)},
        {"Transparent: DIBitmap;", nullptr, true, 0, Ratio(50, 100)},
        {"Sprite: DIBitmap;", "Transparent", true, 0, Ratio(50, 100)},
        {"Sprite: DIBitmap;", nullptr, false, 0, Ratio(50, 100)},
        {"Other: DIBitmap;", nullptr, false, 0, Ratio(50, 100)}, // only the folder itself is searched
    };
    for (const Case& c : cases)
    {
        NodeText node(c.text);
        DIBitmap bitmap(node.First(), folder, c.name);
        // The bitmap keeps the node's name even when a different file name was passed.
        EXPECT_STREQ(bitmap.Name(), node.First().GetName());
        EXPECT_EQ(bitmap.File() != nullptr, c.found) << c.text;
        EXPECT_TRUE(bitmap.ScaleRef().Equals(c.scale)) << c.text;
        EXPECT_EQ(bitmap.Load(), c.found) << c.text;
        EXPECT_EQ(bitmap.AlphaEntryCount(), c.alphaEntries) << c.text;
        // At half scale the 5-pixel-wide fixture reports a width of 3.
        if (c.found && c.scale.IsScaling())
        {
            EXPECT_EQ(bitmap.Width(), 3) << c.text;
        }
    }
    // A bitmap built straight from a file, with no node, also takes the display ratio, and so does
    // a PortableNG built from a node.
    EXPECT_TRUE(
        DIBitmap("Plain", folder->FindFile("Transparent.bmp", false)).ScaleRef().Equals(Ratio(50, 100)));
    NodeText png("Sprite: PortableNG;");
    EXPECT_TRUE(PortableNG(png.First(), folder).ScaleRef().Equals(Ratio(50, 100)));
}

TEST_F(ReaderTest, TransparentPaletteEntriesAreNotDrawn)
{
    const std::vector<u8> bytes = PictureFixture("Transparent.bmp");
    // The trailing 1 makes palette entry 0 transparent, which turns HasAlpha on where the earlier
    // read without it left it off.
    DIBitmap bitmap("Sprite", files.Add("/Transparent.bmp", bytes), 1);
    ASSERT_TRUE(bitmap.Load());
    EXPECT_TRUE(bitmap.HasAlpha());
    // The canvas starts filled with 0x1234, so any pixel the draw skips still holds that value.
    PixelCanvas canvas(5, 3, 0x1234);
    canvas.MakeCurrent();
    bitmap.Draw(0, 0);
    for (i16 y = 0; y < 3; ++y)
        for (i16 x = 0; x < 5; ++x)
        {
            const int* rgb = bmpPalette[bmpRows[y][x]];
            // Index-0 pixels must leave the background as it was; the rest show their palette
            // colour packed to 565.
            const u16 expected =
                bmpRows[y][x] == 0 ? 0x1234 : Color::Pack(u8(rgb[0]), u8(rgb[1]), u8(rgb[2]));
            EXPECT_EQ(canvas.At(x, y), expected) << x << "," << y;
        }
}

TEST_F(ReaderTest, BmpRowsPalettesAndRefusals)
{
    const std::vector<Rgb> four = {{8, 8, 8}, {16, 16, 16}, {24, 24, 24}, {32, 32, 32}};
    struct Case
    {
        const char* name;
        // Fields as the cases use them: width, height, bits per pixel, compression, info header
        // size, palette count, palette, then rows listed top first.
        BmpSpec spec;
        bool accepted;
        // The count the reader reports after clamping; 0 for refused files, which are never asked.
        u16 paletteCount;
    };
    // A 3-wide 8-bit row takes 3 bytes plus one byte of padding. Counts of 0 and of 300 both give
    // 256 entries. The file is refused for 24 bits, compression, a negative (top-down) height, a
    // zero width or a width of 40000.
    const Case cases[] = {
        {"3 wide: one padding byte", {3, 2, 8, 0, 40, 4, four, {{1, 2, 3}, {3, 2, 1}}}, true, 4},
        {"4 wide: no padding", {4, 2, 8, 0, 40, 4, four, {{1, 2, 3, 0}, {3, 2, 1, 0}}}, true, 4},
        {"a count of 0 means 256",
         {2, 1, 8, 0, 40, 0, std::vector<Rgb>(256, Rgb{40, 40, 40}), {{1, 2}}},
         true,
         256},
        {"a count above 256 means 256",
         {2, 1, 8, 0, 40, 300, std::vector<Rgb>(256, Rgb{40, 40, 40}), {{1, 2}}},
         true,
         256},
        {"a larger info header", {2, 1, 8, 0, 108, 4, four, {{1, 2}}}, true, 4}, // and a wrong offset field
        {"24 bits", {2, 1, 24, 0, 40, 4, four, {{1, 2}}}, false, 0},
        {"compressed", {2, 1, 8, 1, 40, 4, four, {{1, 2}}}, false, 0},
        {"top row first", {2, -1, 8, 0, 40, 4, four, {{1, 2}}}, false, 0},
        {"zero wide", {0, 1, 8, 0, 40, 4, four, {{}}}, false, 0},
        {"too wide", {40000, 1, 8, 0, 40, 4, four, {{}}}, false, 0},
    };
    for (const Case& c : cases)
    {
        bool loaded = false;
        std::vector<u8> bytes = BmpBytes(c.spec);
        if (std::string(c.name) == "a larger info header")
        {
            // The pixel-data offset field is not read: the rows follow the palette whatever it says.
            bytes[10] = 0xFF;
            // Together these make the offset field point far past the end of this small file, so a
            // reader that honoured it would find no rows.
            bytes[11] = 0x7F;
        }
        auto bitmap = Read<DIBitmap>(bytes, loaded);
        EXPECT_EQ(loaded, c.accepted) << c.name;
        if (!loaded)
        {
            // A refused file keeps no pixels and reads as transparent black.
            EXPECT_EQ(ReadPixel(*bitmap, 0, 0), "0,0,0/0") << c.name;
            continue;
        }
        EXPECT_EQ(bitmap->PaletteCount(), c.paletteCount) << c.name;
        for (size_t y = 0; y < c.spec.rows.size(); ++y)
            for (size_t x = 0; x < c.spec.rows[y].size(); ++x)
            {
                // Rows index the spec's palette directly, so each expected colour is the listed
                // entry packed to 565.
                const Rgb& entry = c.spec.palette[c.spec.rows[y][x]];
                EXPECT_EQ(ReadPixel(*bitmap, i16(x), i16(y)), Packed(entry.red, entry.green, entry.blue, 255))
                    << c.name << " " << x << "," << y;
            }
    }
}

TEST_F(ReaderTest, ADamagedBmpOrTgaKeepsItsSizeAndReadsBlackWhereBytesAreMissing)
{
    // The palette count says 2, but the pixels use index 5: black, not whatever follows.
    BmpSpec spec{4, 3, 8, 0, 40, 2, {{200, 0, 0}, {0, 200, 0}}, {{0, 1, 5, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}}};
    // Rows of 4 pixels need no padding, and the top row's 4 bytes are stored last in the file.
    std::vector<u8> bytes = BmpBytes(spec);
    bool loaded = false;
    auto whole = Read<DIBitmap>(bytes, loaded);
    EXPECT_EQ(ReadPixel(*whole, 2, 0), "0,0,0/255");
    // Cut into the second stored row (the middle row); the top row is missing.
    bytes.resize(bytes.size() - 6);
    // Dropping 6 bytes removes the whole top row and the last 2 bytes of the middle row, pixels
    // (2,1) and (3,1), while the height stays 3.
    auto cut = Read<DIBitmap>(bytes, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadPixel(*cut, 0, 2), Packed(0, 200, 0, 255)) << "the bottom row was read";
    EXPECT_EQ(ReadPixel(*cut, 0, 1), Packed(0, 200, 0, 255));
    EXPECT_EQ(ReadPixel(*cut, 2, 1), Packed(200, 0, 0, 255)) << "missing bytes are index 0";
    EXPECT_EQ(ReadPixel(*cut, 1, 0), Packed(200, 0, 0, 255));
    // Cut inside the palette: header only.
    bytes.resize(14 + 40 + 3);
    // 14 + 40 + 3 keeps both headers and 3 bytes of the first palette entry. The load succeeds,
    // and pixels missing from the file read opaque black, as (3,2) shows.
    auto bare = Read<DIBitmap>(bytes, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadPixel(*bare, 3, 2), "0,0,0/255");
    // 40 bytes stop short of the 54 the two headers take, so the read is refused.
    bytes.resize(40);
    Read<DIBitmap>(bytes, loaded);
    EXPECT_FALSE(loaded) << "a header cut short";

    // Targa: red and blue exchanged; a short file reads transparent black where it ends.
    std::vector<u8> tga = TgaBytes(2, 2, {{3, 2, 1, 4}, {7, 6, 5, 8}, {11, 10, 9, 12}, {15, 14, 13, 16}});
    // The 2 x 2 pixels take four bytes each; the first listed pixel reads back at (0,0).
    auto full = Read<Targa>(tga, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadPixel(*full, 0, 0), Exact(3, 2, 1, 4));
    EXPECT_EQ(ReadPixel(*full, 1, 1), Exact(15, 14, 13, 16));
    // Each stored row is 8 bytes. Dropping 6 leaves only 2 bytes of the top row, which is stored
    // last and so cannot fill pixel (0,0).
    tga.resize(tga.size() - 6);
    auto shortTga = Read<Targa>(tga, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ReadPixel(*shortTga, 0, 1), Exact(11, 10, 9, 12)) << "rows are stored bottom first";
    EXPECT_EQ(ReadPixel(*shortTga, 0, 0), "0,0,0/0");
    EXPECT_EQ(ReadPixel(*shortTga, 1, 0), "0,0,0/0");
    // 15 bytes are shorter than the 18-byte Targa header; after it, a picture of zero width is
    // refused as well.
    tga.resize(15);
    Read<Targa>(tga, loaded);
    EXPECT_FALSE(loaded);
    Read<Targa>(TgaBytes(0, 3, {}), loaded);
    EXPECT_FALSE(loaded);
}

TEST_F(ReaderTest, PngKindsConvertToTheBitmapFormats)
{
    // Spec fields as the cases use them: width, height, PNG colour type, bit depth, interlacing,
    // palette, transparency entries, then rows of samples.
    struct Case
    {
        const char* name;
        PngSpec spec;
        u32 format;
        bool hasAlpha;
        std::vector<std::string> pixels; // of the first row
    };
    // Samples are scaled to eight bits. At depth 2, 1 becomes 85 and 3 becomes 255. 16-bit samples
    // keep their high byte, so 0x8000 reads 128. Grey fills all three channels. An RGB
    // transparency chunk leaves the pixel opaque. An interlaced image reads in the same order as a
    // plain one.
    const Case cases[] = {
        {"grey",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, {{7, 200}}},
         Bitmap::RGB888,
         false,
         {Exact(7, 7, 7, 255), Exact(200, 200, 200, 255)}},
        {"grey of depth 2",
         {2, 1, PNG_COLOR_TYPE_GRAY, 2, false, {}, {}, {{1, 3}}},
         Bitmap::RGB888,
         false,
         {Exact(85, 85, 85, 255), Exact(255, 255, 255, 255)}},
        {"grey with alpha",
         {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}, {}, {{90, 30}}},
         Bitmap::RGBA8888,
         true,
         {Exact(90, 90, 90, 30)}},
        {"grey with alpha, 16 bits",
         {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, {}, {}, {{0x1234, 0xFF00}}},
         Bitmap::RGBA8888,
         true,
         {Exact(0x12, 0x12, 0x12, 0xFF)}},
        {"RGB, 16 bits",
         {2, 1, PNG_COLOR_TYPE_RGB, 16, false, {}, {}, {{0x0100, 0x0200, 0x0300, 0xFFFF, 0x8000, 0}}},
         Bitmap::RGB888,
         false,
         {Exact(1, 2, 3, 255), Exact(255, 128, 0, 255)}},
        {"RGBA, 16 bits",
         {1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, false, {}, {}, {{0x0A00, 0x0B00, 0x0C00, 0x0D00}}},
         Bitmap::RGBA8888,
         true,
         {Exact(10, 11, 12, 13)}},
        {"RGB with a transparency chunk",
         {1, 1, PNG_COLOR_TYPE_RGB, 8, false, {}, {1, 2, 3}, {{1, 2, 3}}},
         Bitmap::RGB888,
         false,
         {Exact(1, 2, 3, 255)}},
        {"palette of depth 1",
         {3, 1, PNG_COLOR_TYPE_PALETTE, 1, false, {{248, 0, 0}, {0, 0, 248}}, {}, {{1, 0, 1}}},
         Bitmap::Indexed,
         false,
         {Exact(0, 0, 248, 255), Exact(248, 0, 0, 255), Exact(0, 0, 248, 255)}},
        {"interlaced",
         {3, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, true, {}, {}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
         Bitmap::RGBA8888,
         true,
         {Exact(1, 2, 3, 4), Exact(5, 6, 7, 8), Exact(9, 10, 11, 12)}},
    };
    for (const Case& c : cases)
    {
        std::vector<u8> bytes = PngBytes(c.spec);
        bool loaded = false;
        auto bitmap = Read<PortableNG>(bytes, loaded);
        ASSERT_TRUE(loaded) << c.name;
        EXPECT_EQ(bitmap->PixelFormat(), c.format) << c.name;
        EXPECT_EQ(bitmap->HasAlpha(), c.hasAlpha) << c.name;
        // None of these kinds report palette alpha entries, the RGB case with a transparency chunk
        // included.
        EXPECT_EQ(bitmap->AlphaEntryCount(), 0) << c.name;
        for (size_t x = 0; x < c.pixels.size(); ++x)
            EXPECT_EQ(ReadPixel(*bitmap, i16(x), 0), c.pixels[x]) << c.name << " " << x;
    }
}

// A text chunk after the header claims almost 2 GB and the file ends a few bytes into it: the read
// is refused without a buffer of the claimed length ever being taken.
TEST_F(ReaderTest, APngChunkClaimingGigabytesIsRefusedWithoutItsBuffer)
{
    const std::vector<u8> good = PictureFixture("Rgba.png");
    // 33 bytes keep the signature and the whole IHDR chunk, so the header is read before the
    // damaged chunk is reached.
    std::vector<u8> bytes(good.begin(), good.begin() + 33);
    // The first four bytes are the big-endian chunk length; the data that follows is only eight
    // bytes long, and no checksum follows it.
    const u8 text[] = {0x7A, 0x00, 0x00, 0x00, 't', 'E', 'X', 't', 'P', 'L', 'T', 'E', 0, 0, 0, 0xFF};
    for (u8 byte : text)
        bytes.push_back(byte);
    // The peak is sampled just before the read, so any buffer near the claimed length would
    // overshoot the 1 MiB allowance by far.
    const u32 peak = Heap::Current()->PeakBytes();
    bool loaded = true;
    auto bitmap = Read<PortableNG>(bytes, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_LT(Heap::Current()->PeakBytes(), peak + (1u << 20));
}

TEST_F(ReaderTest, ADamagedPngLeavesNoPixels)
{
    const std::vector<u8> good = PictureFixture("Rgba.png");
    // The IHDR chunk ends at 33; the IDAT chunk's data starts at 41.
    struct Case
    {
        const char* name;
        std::vector<u8> bytes;
        // What Load should report: true while the signature and IHDR chunk read cleanly, even if
        // the image data is broken.
        bool header;
    };
    // Fifty bytes end nine bytes into the IDAT data.
    std::vector<u8> cutInData(good.begin(), good.begin() + 50);
    std::vector<u8> badData = good;
    // The flipped bytes start two bytes into the IDAT data, leaving the chunk's length field
    // intact.
    for (size_t i = 43; i < 55 && i < badData.size(); ++i)
        badData[i] ^= 0x5A;
    std::vector<u8> badHeaderCrc = good;
    // Byte 30 lies in IHDR's checksum, which takes bytes 29 to 32.
    badHeaderCrc[30] ^= 0xFF;
    std::vector<u8> notPng = good;
    // Byte 1 is part of the eight-byte PNG signature.
    notPng[1] = 'Q';
    std::vector<u8> huge = good;
    huge[16] = 0x7F; // width above 2^30
    const Case cases[] = {
        {"cut in the image data", cutInData, true},
        {"garbled image data", badData, true},
        {"a header whose checksum fails", badHeaderCrc, false},
        {"no signature", notPng, false},
        {"a width libpng refuses", huge, false},
        {"nothing at all", {}, false},
    };
    for (const Case& c : cases)
    {
        bool loaded = false;
        auto bitmap = Read<PortableNG>(c.bytes, loaded);
        EXPECT_EQ(loaded, c.header) << c.name;
        // Whatever Load reported, a broken picture must draw nothing, report no pixels and read as
        // transparent black.
        PixelCanvas canvas(4, 3, 0x1234);
        canvas.MakeCurrent();
        bitmap->Draw(0, 0);
        EXPECT_EQ(canvas.At(1, 1), 0x1234) << c.name;
        EXPECT_FALSE(bitmap->HasPixels()) << c.name;
        EXPECT_EQ(ReadPixel(*bitmap, 1, 1), "0,0,0/0") << c.name;
    }
}
