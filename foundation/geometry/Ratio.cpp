#include "foundation/geometry/Ratio.h"

#include "foundation/datatree/Node.h"

void Ratio::ReadNode(const Node& node)
{
    i32 readNumerator = node.GetInteger(0, 100);
    i32 readDenominator = node.GetInteger(1, 100);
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
    i32 product = static_cast<i32>(v) * static_cast<i32>(numerator) + static_cast<i32>(denominator / 2);
    return static_cast<i16>(product / static_cast<i32>(denominator));
}

i16 Ratio::Unscale(i16 v) const
{
    if (numerator == denominator || numerator == 0)
        return v;
    i32 product = static_cast<i32>(v) * static_cast<i32>(denominator);
    return static_cast<i16>(product / static_cast<i32>(numerator));
}

void Ratio::Multiply(const Ratio& other)
{
    // Unsigned 32-bit products: two u16 promoted to int could overflow.
    numerator = static_cast<u16>(static_cast<u32>(numerator) * other.numerator);
    denominator = static_cast<u16>(static_cast<u32>(denominator) * other.denominator);
}
