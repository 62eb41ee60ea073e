#pragma once

// What the battle view's moving pass draws of one cell in a frame, told without drawing it: a key
// that changes whenever anything of it would be drawn differently (another picture, another place,
// another filter or flag) and the rectangle of the picture its parts cover. The view compares the
// looks of two frames and repaints only the cells whose look changed, where they were and where
// they are.

#include "foundation/Types.h"
#include "foundation/geometry/Rect.h"

class CellLook
{
public:
    // One part drawn: what it shows (a picture, or the object itself for a fill), through what (a
    // filter; may be none), a detail that changes its pixels (a flag), and what it covers.
    void Add(const void* shown, const void* through, u32 detail, const Rect& covered);
    // Nothing drawn.
    void Clear();

    bool IsEmpty() const { return parts == 0; }
    // The union of the parts' rectangles; empty when nothing is drawn.
    const Rect& Bounds() const { return bounds; }
    // The same parts, in the same order, at the same places.
    bool Matches(const CellLook& other) const
    {
        return key == other.key && parts == other.parts && bounds.Equals(other.bounds);
    }

private:
    static constexpr u64 Seed = 0x9E3779B97F4A7C15ull;

    void Mix(u64 value);

    u64 key = Seed;
    u32 parts = 0;
    Rect bounds;
};
