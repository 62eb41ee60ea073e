/*
 * Checks that the pictures mapgen writes for a real map plan load through DIBitmap with the same
 * size, a 256-entry palette, and, at every pixel, the opaque colour of the palette entry mapgen
 * stored there. The plan is read from the source tree named by an environment variable and
 * generated once. Both the full map and its thumbnail then go through the same helper.
 */
#include "media/pictures/DIBitmap.h"
#include "tests/media/support/PictureFiles.h"
#include "tools/mapgen/MapFiles.h"
#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/MapPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Reads a little-endian 32-bit field, the way the BMP header stores them; at + 3 must still be
// inside bytes.
u32 U32At(const std::vector<uint8_t>& bytes, size_t at)
{
    return u32(bytes[at]) | u32(bytes[at + 1]) << 8 | u32(bytes[at + 2]) << 16 | u32(bytes[at + 3]) << 24;
}

// Compares every pixel the game reads with the index mapgen wrote there, found through the file's
// own pixel-data offset (which the game does not read).
void ExpectSamePixels(const std::vector<uint8_t>& file, const char* name)
{
    PictureFiles files;
    DIBitmap bitmap(name, files.Add("/Picture.bmp", file));
    ASSERT_TRUE(bitmap.Load()) << name;
    const i32 width = i32(U32At(file, 18));
    const i32 height = i32(U32At(file, 22));
    // Stored rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) & ~3 = 8.
    const u32 rowBytes = (u32(width) + 3) & ~3u;
    const u32 pixels = U32At(file, 10);
    // The palette follows the 14-byte file header and the info header, whose own size is stored at
    // offset 14.
    const u32 palette = 14 + U32At(file, 14);
    ASSERT_EQ(bitmap.Width(), width);
    ASSERT_EQ(bitmap.Height(), height);
    EXPECT_EQ(bitmap.PaletteCount(), 256);
    for (i32 y = 0; y < height; ++y)
        for (i32 x = 0; x < width; ++x)
        {
            // Rows are stored bottom first, so picture row y is file row height - 1 - y.
            const u8 index = file[pixels + u32(height - 1 - y) * rowBytes + u32(x)];
            const uint8_t* entry = &file[palette + 4u * index];
            // Palette entries are stored blue, green, red, and a fourth byte that this check does
            // not use.
            const u16 expected = Color::Pack(entry[2], entry[1], entry[0]);
            ASSERT_EQ(bitmap.GetColor(i16(x), i16(y)).ToRGB565(), expected) << name << " " << x << "," << y;
            ASSERT_EQ(bitmap.Alpha(i16(x), i16(y)), 255);
        }
}
} // namespace

TEST(MapPictures, TheGameReadsMapgensPicturesPixelForPixel)
{
    const char* source = std::getenv("MARCHFEUD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/data/world/Worlds/Thornmarch/Maps/Fenreach/Map.dat");
    std::stringstream text;
    text << in.rdbuf();
    MapPlan plan;
    std::string error;
    ASSERT_TRUE(ReadMapPlan(text.str(), plan, error)) << error;
    GeneratedMap map;
    MapGenerator generator(plan);
    ASSERT_TRUE(generator.Generate(map, error)) << error;

    ExpectSamePixels(BitmapBytes(map, plan, 1), "Map.bmp");
    // The thumbnail is shrunk the way mapgen shrinks it for the map's Thumb.
    ExpectSamePixels(ThumbBytes(map, (std::max(plan.width, plan.height) + 191) / 192), "Thumb.bmp");
}
