/*
 * Converts lengths between design and device units by a 16-bit fraction. ReadNode takes the
 * fraction from data, Scale and Unscale apply it to one coordinate through 32-bit intermediates,
 * and Multiply combines two ratios while keeping both parts within 16 bits.
 */
#include "foundation/geometry/Ratio.h"

#include "foundation/datatree/Node.h"

void Ratio::ReadNode(const Node& node)
{
    i32 readNumerator = node.GetInteger(0, 100);
    i32 readDenominator = node.GetInteger(1, 100);
    // The range test runs on the 32-bit values, so a value such as 70000 is refused instead of
    // wrapping to a small u16 at the cast.
    if (readNumerator < 1 || readNumerator > 0xFFFF || readDenominator < 1 || readDenominator > 0xFFFF)
    {
        numerator = 100;
        denominator = 100;
        return;
    }
    numerator = static_cast<u16>(readNumerator);
    denominator = static_cast<u16>(readDenominator);
}

// With 16-bit operands the products and the rounding sum stay within 32 signed bits:
// 32768 * 65535 + 32767 is exactly the largest i32.
i16 Ratio::Scale(i16 v) const
{
    if (numerator == denominator || denominator == 0)
        return v;
    // Adding half the denominator rounds: with 150/100 and v = 10, (1500 + 50) / 100 gives 15.
    i32 product = static_cast<i32>(v) * static_cast<i32>(numerator) + static_cast<i32>(denominator / 2);
    return static_cast<i16>(product / static_cast<i32>(denominator));
}

i16 Ratio::Unscale(i16 v) const
{
    if (numerator == denominator || numerator == 0)
        return v;
    i32 product = static_cast<i32>(v) * static_cast<i32>(denominator);
    // Truncates: with 150/100, both 15 and 16 come back as 10 (1500 / 150 and 1600 / 150).
    return static_cast<i16>(product / static_cast<i32>(numerator));
}

namespace
{
// Euclid's algorithm; returns a when b is 0.
u32 GreatestCommonDivisor(u32 a, u32 b)
{
    while (b != 0)
    {
        const u32 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}
} // namespace

void Ratio::Multiply(const Ratio& other)
{
    // Unsigned 32-bit products: two u16 promoted to int could overflow.
    u32 newNumerator = static_cast<u32>(numerator) * other.numerator;
    u32 newDenominator = static_cast<u32>(denominator) * other.denominator;
    if (newNumerator > 0xFFFF || newDenominator > 0xFFFF)
    {
        // Reducing keeps the value exact: 300/100 times 400/300 is 120000/30000, and the divisor
        // 30000 brings it to 4/1.
        const u32 divisor = GreatestCommonDivisor(newNumerator, newDenominator);
        if (divisor > 1)
        {
            newNumerator /= divisor;
            newDenominator /= divisor;
        }
    }
    const u32 larger = newNumerator > newDenominator ? newNumerator : newDenominator;
    if (larger > 0xFFFF)
    {
        // Still too large: the nearest fraction whose larger part is 65535, never with a zero part.
        auto shrink = [larger](u32 part)
        {
            // The 64-bit product is needed because part can exceed 16 bits, so part * 65535 can
            // exceed 32. For 100000/3 the parts become 65535 and (3 * 65535 + 50000) / 100000 = 2.
            const u64 shrunk = (static_cast<u64>(part) * 0xFFFF + larger / 2) / larger;
            return static_cast<u32>(shrunk > 0 ? shrunk : 1);
        };
        newNumerator = shrink(newNumerator);
        newDenominator = shrink(newDenominator);
    }
    numerator = static_cast<u16>(newNumerator);
    denominator = static_cast<u16>(newDenominator);
}
