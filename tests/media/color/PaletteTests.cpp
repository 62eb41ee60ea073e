/*
 * Checks the palette of packed pixels: nearest-colour search with its order on ties and exact
 * matches, reads and writes past the entry count, and the byte-indexed ColorPalette.
 */
#include "media/color/Color.h"
#include "media/color/ColorPalette.h"
#include "media/color/Palette.h"

#include <gtest/gtest.h>

TEST(Palette, NearestKeepsTheEarlierOfEqualDistancesAndStopsAtAnExactMatch)
{
    // Entries 1 and 4, and 3 and 5, are equal, so the order of the search on ties can be observed.
    const u16 entries[] = {
        Color::Pack(0, 0, 0),       Color::Pack(96, 96, 96), Color::Pack(200, 0, 0),
        Color::Pack(248, 252, 248), Color::Pack(96, 96, 96), Color::Pack(248, 252, 248),
    };
    Palette palette(6, entries);
    struct Case
    {
        Color color;
        u8 expected;
    };
    const Case cases[] = {
        {Color(248, 252, 248), 3},  // exact: entry 3, not its twin 5
        {Color(96, 96, 96), 1},     // exact, the earlier twin
        {Color(148, 48, 48), 1},    // 7312 from both 96 96 96 and 200 0 0: the earlier wins
        {Color(190, 10, 0), 2},
        {Color(1, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(palette.Nearest(c.color), c.expected) << int(c.color.Red());

    // A palette built from a pointer into the array sees only the entries from there on.
    EXPECT_EQ(Palette(1, entries + 3).Nearest(Color(248, 252, 248)), 0);
    // An empty palette answers index 0.
    EXPECT_EQ(Palette(0).Nearest(Color(1, 2, 3)), 0);
}

TEST(Palette, IndexesPastTheCountReadBlackAndAreNotWritten)
{
    const u16 entries[] = {0x1111, 0x2222};
    Palette palette(2, entries);
    EXPECT_EQ(palette.Count(), 2);
    EXPECT_EQ(palette.Get(1), 0x2222);
    EXPECT_EQ(palette.Get(2), 0);
    EXPECT_EQ(palette.Get(255), 0);
    // A write past the count is dropped and the read after it still gives 0.
    palette.Set(200, 0xFFFF);
    EXPECT_EQ(palette.Get(200), 0);
    EXPECT_EQ(palette.EntryAddress(2), nullptr);
    palette.Set(0, 0x4242);
    EXPECT_EQ(*palette.EntryAddress(0), 0x4242);
    EXPECT_EQ(Palette(3).Get(2), 0) << "a new palette is black";
}

TEST(ColorPalette, HoldsAnEntryForEveryByte)
{
    ColorPalette palette(4);
    // Although built with 4, the palette answers for index 255 with black.
    EXPECT_TRUE(palette.Entry(255)->Equals(Color(0, 0, 0)));
    palette.Set(200, Color(1, 2, 3));
    EXPECT_TRUE(palette.Entry(200)->Equals(Color(1, 2, 3)));
}
