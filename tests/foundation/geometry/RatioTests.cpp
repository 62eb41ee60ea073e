/*
 * Tests Ratio, a u16 numerator over a u16 denominator. Scale multiplies by the numerator and
 * divides by the denominator, adding half the denominator before dividing. Unscale multiplies by
 * the denominator and divides by the numerator without rounding, and both cut their results to 16
 * bits. Multiply combines two ratios so that no part wraps or becomes zero. ReadNode takes both
 * parts from a data-tree node and falls back to 100/100 when the input is refused.
 */
#include "foundation/geometry/Ratio.h"

#include "foundation/datatree/Node.h"
#include "tests/foundation/support/DataTreeText.h"

#include <gtest/gtest.h>

namespace
{

// One row gives a ratio, an input value, and the results expected from Scale and from Unscale.
struct ScaleCase
{
    u16 numerator;
    u16 denominator;
    i16 value;
    i16 scaled;
    i16 unscaled;
};

TEST(Ratio, ScaleAndUnscale)
{
    // 100/100 is the identity, so the first three rows come back unchanged, -32768 included.
    const ScaleCase cases[] = {
        {100, 100, 10, 10, 10},
        {100, 100, -10, -10, -10},
        {100, 100, -32768, -32768, -32768},
        {3, 4, 10, 8, 13},             // (30 + 2) / 4; 40 / 3
        {3, 4, 8, 6, 10},              // (24 + 2) / 4; 32 / 3
        {3, 4, -10, -7, -13},          // (-30 + 2) / 4 truncates toward zero; the rounding term is added too
        {200, 100, -1, -1, 0},         // (-200 + 50) / 100; -100 / 200
        {200, 100, 7, 14, 3},          // 700 / 200 = 3
        {1, 65535, 32767, 0, -32767},  // Unscale cut to 16 bits: 32767 * 65535 = 0x7FFE8001
        {65535, 1, 32767, -32767, 0},  // Scale cut to 16 bits
        {65535, 1, -32768, -32768, 0}, // -32768 * 65535 = 0x80008000
    };
    for (const ScaleCase& c : cases)
    {
        Ratio ratio(c.numerator, c.denominator);
        EXPECT_EQ(ratio.Scale(c.value), c.scaled) << c.numerator << "/" << c.denominator << " " << c.value;
        EXPECT_EQ(ratio.Unscale(c.value), c.unscaled)
            << c.numerator << "/" << c.denominator << " " << c.value;
    }
}

TEST(Ratio, ZeroNeverDivides)
{
    // A zero part would make one of the two directions divide by zero. That direction returns the
    // value unchanged, and the other multiplies by zero and gives 0.
    EXPECT_EQ(Ratio(0, 4).Unscale(10), 10);
    EXPECT_EQ(Ratio(0, 4).Scale(10), 0);
    EXPECT_EQ(Ratio(3, 0).Scale(10), 10);
    EXPECT_EQ(Ratio(3, 0).Unscale(10), 0);

}

// Products past 16 bits are reduced, else brought to the nearest fraction that fits; no part
// wraps, none becomes 0.
TEST(Ratio, MultiplyNeverWrapsNorMakesAZero)
{
    struct MultiplyCase
    {
        Ratio a;
        Ratio b;
        u16 numerator;
        u16 denominator;
    };
    const MultiplyCase cases[] = {
        {Ratio(150, 100), Ratio(2, 3), 300, 300},       // fits: kept as it comes
        {Ratio(50, 100), Ratio(100, 100), 5000, 10000}, // fits
        {Ratio(240, 320), Ratio(240, 320), 9, 16},      // 57600 / 102400 reduced
        {Ratio(256, 1), Ratio(256, 1), 65535, 1},       // 65536 / 1: the nearest that fits
        {Ratio(1, 65535), Ratio(1, 65535), 1, 65535},   // 1 / 4294836225: never 0
        {Ratio(65535, 65535), Ratio(65535, 2), 65535, 2},
        {Ratio(40000, 30001), Ratio(3, 2), 60000, 30001}, // 120000 / 60002 reduced by 2
    };
    for (const MultiplyCase& c : cases)
    {
        // Multiply changes the ratio in place, so it works on a copy and c.a stays usable in the
        // failure message.
        Ratio ratio = c.a;
        ratio.Multiply(c.b);
        EXPECT_EQ(ratio.Numerator(), c.numerator) << c.a.Numerator() << "/" << c.a.Denominator();
        EXPECT_EQ(ratio.Denominator(), c.denominator) << c.a.Numerator() << "/" << c.a.Denominator();
    }
    // 240/320 times itself reduces to 9/16, so 160 scales to (1440 + 8) / 16 = 90.
    Ratio quarter(240, 320);
    quarter.Multiply(Ratio(240, 320));
    EXPECT_EQ(quarter.Scale(160), 90);
}

TEST(Ratio, MultiplyEqualsAndAssign)
{
    // 300/300 does not scale, yet it differs from the default 100/100: IsScaling compares the two
    // parts with each other, while NotEquals and Equals compare the parts themselves.
    Ratio ratio(150, 100);
    ratio.Multiply(Ratio(2, 3));
    EXPECT_EQ(ratio.Numerator(), 300);
    EXPECT_EQ(ratio.Denominator(), 300);
    EXPECT_FALSE(ratio.IsScaling());
    EXPECT_TRUE(ratio.NotEquals(Ratio()));

    Ratio copy;
    EXPECT_TRUE(copy.Equals(Ratio(100, 100)));
    EXPECT_FALSE(copy.IsScaling());
    copy.Assign(Ratio(3, 4));
    EXPECT_TRUE(copy.Equals(Ratio(3, 4)));
    EXPECT_TRUE(copy.IsScaling());
}

TEST(Ratio, ReadNodeTakesNumeratorAndDenominatorAndRefusesZero)
{
    struct ReadCase
    {
        const char* text;
        u16 numerator;
        u16 denominator;
    };
    const ReadCase cases[] = {
        {"Design(3, 4)", 3, 4},         {"Design(150)", 150, 100},      {"Design", 100, 100},
        {"Design(0, 4)", 100, 100},     {"Design(3, 0)", 100, 100},     {"Design(-3, 4)", 100, 100},
        {"Design(3, 70000)", 100, 100}, {"Design(65535, 1)", 65535, 1}, {"Design(null, 50)", 100, 50},
    };
    for (const ReadCase& c : cases)
    {
        datatree_test::ParsedDocument document(c.text);
        // Starting from 7/9 shows that a refused node resets the ratio to 100/100 instead of
        // keeping the old value. A null numerator falls back to 100 while a valid denominator is
        // still taken, as in 100/50.
        Ratio ratio(7, 9);
        ratio.ReadNode(*document.root.FirstChild());
        EXPECT_EQ(ratio.Numerator(), c.numerator) << c.text;
        EXPECT_EQ(ratio.Denominator(), c.denominator) << c.text;
    }
}

} // namespace
