#pragma once

// A scale factor: a length in design units times numerator / denominator gives the length on the
// device. The "Scale" record of the data holds three of them ("Design" for node geometry,
// "Graphics" for pictures and fonts, "Icon" for icon families).
//
// A ratio with a zero in it never divides: ReadNode refuses such values from data (the ratio
// becomes 100/100), and Scale and Unscale leave their argument unchanged when the number they
// would divide by is 0 (only a ratio made with a 0 has one: Multiply never makes one).

#include "foundation/Types.h"

class Node;

class Ratio
{
public:
    Ratio() = default;
    Ratio(u16 numerator, u16 denominator) : numerator(numerator), denominator(denominator) {}

    void Assign(const Ratio& other)
    {
        numerator = other.numerator;
        denominator = other.denominator;
    }

    // Numerator from the node's value 0 and denominator from its value 1, each 100 when absent.
    // A value outside 1..65535 makes the whole ratio 100/100.
    void ReadNode(const Node& node);

    // (v * numerator + denominator / 2) / denominator in 32 bits, truncated toward zero and cut to
    // 16 bits; v itself when the ratio does not scale.
    i16 Scale(i16 v) const;
    // v * denominator / numerator without rounding term, so Unscale(Scale(v)) need not give v.
    i16 Unscale(i16 v) const;

    // Multiplies numerators and denominators. The fraction is kept as it comes while both parts fit
    // 16 bits (150/100 times 2/3 is 300/300); otherwise it is reduced, and when a part still does
    // not fit, the nearest fraction whose larger part is 65535 is taken, with no part below 1.
    void Multiply(const Ratio& other);

    bool Equals(const Ratio& other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
    bool NotEquals(const Ratio& other) const { return !Equals(other); }
    bool IsScaling() const { return numerator != denominator; }

    u16 Numerator() const { return numerator; }
    u16 Denominator() const { return denominator; }

private:
    u16 numerator = 100;
    u16 denominator = 100;
};
