#pragma once

// Arithmetic of quantities (stocks, armies, prices, money). Quantities are u16. Sums and products
// saturate at 65535 instead of wrapping, so that a treasury or an army never turns small by
// growing; differences stop at 0.

#include "foundation/Types.h"

constexpr u16 MaxQuantity = 0xFFFF;

inline u16 SaturateQuantity(i64 value)
{
    if (value <= 0)
        return 0;
    return value >= MaxQuantity ? MaxQuantity : u16(value);
}

inline u16 AddQuantity(u16 a, u32 b)
{
    return SaturateQuantity(i64(a) + i64(b));
}

inline u16 SubtractQuantity(u16 a, u16 b)
{
    return a > b ? u16(a - b) : 0;
}

// A negative factor gives 0: a quantity never turns negative.
inline u16 MultiplyQuantity(u16 a, i32 factor)
{
    return SaturateQuantity(i64(a) * i64(factor));
}
