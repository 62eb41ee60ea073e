/*
 * Checks the colour value type: packing to and unpacking from 16-bit RGB565, reading from node
 * text, component arithmetic, blending and burning onto packed pixels, the five-byte stored form
 * and the shared named colours. Components turns a colour into a tuple, so whole colours compare
 * in one expectation and print on failure.
 */
#include "foundation/streams/MemoryStream.h"
#include "media/color/Color.h"
#include "tests/media/support/NodeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <tuple>

namespace
{
std::tuple<int, int, int> Components(const Color& color)
{
    return {color.Red(), color.Green(), color.Blue()};
}
} // namespace

TEST(Color, PacksByDroppingLowBitsAndUnpacksWithoutFillingThem)
{
    EXPECT_EQ(Color(255, 255, 255).ToRGB565(), 0xFFFF);
    // Unpacking shifts each field back up with zero low bits: red and blue top out at 248, green
    // at 252.
    EXPECT_EQ(Components(Color(u16(0xFFFF))), std::make_tuple(248, 252, 248));
    // 0x12 keeps its top 5 bits, 0x10 << 8 being 2 << 11; green 0x34 has its two low bits clear,
    // so 0x34 << 3 equals (0x34 >> 2) << 5; blue keeps 0x56 >> 3.
    EXPECT_EQ(Color(0x12, 0x34, 0x56).ToRGB565(), (0x10 << 8) | (0x34 << 3) | (0x56 >> 3));
    // Every value whose low bits are 0 survives the round trip; every pixel does too.
    for (int red = 0; red < 256; red += 8)
        for (int green = 0; green < 256; green += 4)
            for (int blue = 0; blue < 256; blue += 8)
            {
                const Color color{u8(red), u8(green), u8(blue)};
                ASSERT_TRUE(Color(color.ToRGB565()).Equals(color));
            }
    // Every one of the 65536 pixels unpacks and packs back to itself.
    for (u32 pixel = 0; pixel <= 0xFFFF; ++pixel)
        ASSERT_EQ(Color(u16(pixel)).ToRGB565(), pixel);
}

TEST(Color, ReadPropertyByNumberOfValues)
{
    struct Case
    {
        const char* text;
        std::tuple<int, int, int> expected;
    };
    // Every colour starts as (1, 2, 3) before it reads the node.
    const Case cases[] = {
        {"C(clGray);", {128, 128, 128}},
        {"C(clWhite);", {255, 255, 255}},
        {"C(clBlack);", {0, 0, 0}},
        {"C(clgray);", {1, 2, 3}}, // names are case-sensitive: unknown, unchanged
        {"C(Red);", {1, 2, 3}},
        {"C(10, 20, 30);", {10, 20, 30}},
        {"C(256, -1, 511);", {0, 255, 255}},
        {"C(10, 20);", {0, 0, 0}},
        {"C;", {0, 0, 0}},
        {"C(1, 2, 3, 4);", {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        NodeText node(c.text);
        Color color(1, 2, 3);
        color.ReadProperty(node.First());
        EXPECT_EQ(Components(color), c.expected) << c.text;
    }
    NodeText node("C(clWhite);");
    // The constructor from a node reads the same way.
    EXPECT_EQ(Components(Color(node.First())), std::make_tuple(255, 255, 255));
}

TEST(Color, Arithmetic)
{
    const Color a(200, 100, 10);
    const Color b(100, 120, 5);
    // Sums saturate per component: 200 + 100 gives 255.
    EXPECT_EQ(Components(a.Added(b)), std::make_tuple(255, 220, 15));
    EXPECT_EQ(Components(a.Subtracted(b)), std::make_tuple(100, 0, 5));
    // Averages truncate: (10 + 5) / 2 gives 7.
    EXPECT_EQ(Components(a.Averaged(b)), std::make_tuple(150, 110, 7));
    // A pixel operand is unpacked first, to 248, 252, 248, then added with saturation.
    EXPECT_EQ(Components(a.Added(u16(0xFFFF))), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Components(a.Multiplied(1.5f)), std::make_tuple(255, 150, 15));
    EXPECT_EQ(Components(a.Multiplied(0.5f)), std::make_tuple(100, 50, 5));
    EXPECT_EQ(Components(a.Multiplied(-2.0f)), std::make_tuple(0, 0, 0));
    EXPECT_EQ(Components(a.Multiplied(300.0f)), std::make_tuple(255, 255, 255)) << "no 16-bit wrap";
    EXPECT_EQ(Components(a.Divided(3)), std::make_tuple(66, 33, 3));
    // The colour is left as it is when the divisor is 0.
    EXPECT_EQ(Components(a.Divided(0)), Components(a)) << "division by 0 changes nothing";
    EXPECT_EQ(Components(a), std::make_tuple(200, 100, 10)) << "the value forms leave the colour";

    Color c(10, 20, 40);
    c.SetMaximum(200);
    // SetMaximum scales so the largest component becomes the maximum: 40 becomes 200, so each
    // component is multiplied by 5.
    EXPECT_EQ(Components(c), std::make_tuple(50, 100, 200));
    Color black;
    black.SetMaximum(200);
    EXPECT_EQ(Components(black), std::make_tuple(0, 0, 0));
    Color gray(10, 20, 31);
    // The gray level of (10, 20, 31) is 20, and MakeGray sets all three components to it.
    EXPECT_EQ(gray.GrayLevel(), 20);
    gray.MakeGray();
    EXPECT_EQ(Components(gray), std::make_tuple(20, 20, 20));
    // Distance is the sum of squared component differences: 3 x 255 x 255 = 195075.
    EXPECT_EQ(Color(0, 0, 0).Distance(Color(255, 255, 255)), 195075u);
}

TEST(Color, RandomizeDrawsRedGreenBlueInOrder)
{
    std::srand(11);
    const int red = std::rand() % 256;
    const int green = std::rand() % 256;
    const int blue = std::rand() % 256;
    // Reseeding replays the same three draws, so the colour must take its components from
    // consecutive draws, modulo 256, in red, green, blue order.
    std::srand(11);
    Color color;
    color.Randomize();
    EXPECT_EQ(Components(color), std::make_tuple(red, green, blue));
}

TEST(Color, BlendOntoAndBlendRGB565)
{
    struct Case
    {
        u16 destination;
        u16 source;
        u8 alpha;
        u16 expected;
    };
    const Case cases[] = {
        {0x1234, 0xFFFF, 0, 0x1234},
        {0x1234, 0xF81F, 255, 0xF81F},
        {0xFFFF, 0x0000, 128, 0x7BEF},       // the half-mask average
        {0x0000, 0x001F, 127, 0x000F},       // (0 - 31) x 128 >> 8 = -16: blue field 15
        // Within each field's mask: red 0 + (0xF800 x 55 >> 8) & 0xF800 = 0x3000; blue 31 - 7.
        {0xF800, 0x001F, 200, u16(0x3000 | 24)},
        // Red 0xF800 - 47368 = 0x3EF8, masked 0x3800; green 2016 x 191 >> 8 = 1504 = 47 << 5.
        {0x07E0, 0xF800, 64, u16(7 << 11 | 47 << 5)},
    };
    for (const Case& c : cases)
    {
        u16 pixel = c.destination;
        // BlendRGB565 changes the pixel in place: alpha 0 keeps the destination and 255 gives the
        // source.
        Color::BlendRGB565(pixel, c.source, c.alpha);
        EXPECT_EQ(pixel, c.expected) << c.destination << " " << c.source << " " << int(c.alpha);
    }

    // BlendOnto works on 8-bit components with the colour's own low bits.
    u16 pixel = 0x0000;
    Color::BlendOnto(pixel, Color(255, 255, 255), 255);
    EXPECT_EQ(pixel, 0xFFFF);
    pixel = 0x1234;
    Color::BlendOnto(pixel, Color(255, 255, 255), 0);
    EXPECT_EQ(pixel, 0x1234);
    pixel = 0xFFFF;
    Color::BlendOnto(pixel, Color(0, 0, 0), 128);
    EXPECT_EQ(pixel, 0x7BEF);
    pixel = 0x0000;
    Color::BlendOnto(pixel, Color(255, 7, 100), 100);
    // w = 155: red 255 + ((0 - 255) x 155 >> 8) = 255 - 155 = 100; green 7 + (-7 x 155 >> 8) = 2;
    // blue 100 + (-100 x 155 >> 8) = 100 - 61 = 39.
    EXPECT_EQ(pixel, Color::Pack(100, 2, 39));
}

TEST(Color, Burn)
{
    u16 pixel = 0xFFFF;
    Color::BurnOnto(pixel, Color(200, 200, 200), 255);
    // Here alpha 255 gives the source colour, as in a blend.
    EXPECT_EQ(pixel, Color::Pack(200, 200, 200)) << "full alpha keeps the source";
    pixel = 0x0000;
    Color::BurnOnto(pixel, Color(255, 255, 255), 0);
    // w = 255: 255 - (255 x 255 >> 8) = 1.
    EXPECT_EQ(pixel, Color::Pack(1, 1, 1));
    pixel = 0xFFFF;
    // On packed pixels, full alpha also stores the source as it is.
    Color::BurnRGB565(pixel, 0x8410, 255);
    EXPECT_EQ(pixel, 0x8410);
}

TEST(Color, StoredFormIsFiveBytes)
{
    MemoryStream stream;
    Color(1, 2, 3).Write(stream);
    // The stored form is the three components followed by two zero bytes.
    ASSERT_EQ(stream.Size(), 5u);
    const u8 expected[5] = {1, 2, 3, 0, 0};
    EXPECT_EQ(std::memcmp(stream.Data(), expected, 5), 0);
    const u8 stored[] = {9, 8, 7, 0xEE, 0xEE, 42};
    MemoryStream in;
    (void)in.Write(stored, sizeof stored);
    in.Rewind();
    Color color;
    color.Read(in);
    EXPECT_EQ(Components(color), std::make_tuple(9, 8, 7));
    // Read consumes exactly five bytes, whatever the spare two hold.
    EXPECT_EQ(in.ReadU8(), 42) << "the two spare bytes are skipped";
}

TEST(Color, SharedColors)
{
    // The shared colours are filled by this call, so it runs before they are read.
    Color::SetSharedColors();
    EXPECT_EQ(Components(Color::black), std::make_tuple(0, 0, 0));
    EXPECT_EQ(Components(Color::white), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Components(Color::gray), std::make_tuple(128, 128, 128));
}
