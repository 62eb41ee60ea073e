#pragma once

// A set of rectangles, for the areas of the screen that must be copied again (the dirty region)
// and for the parts of the screen where each form is the topmost one (its visible region).
//
// The region owns its rectangles, each allocated on its own, in the order they were added. They may
// overlap. Add never stores a rectangle that another one already contains and drops those the new
// one contains; Subtract and Intersect cut rectangles into pieces without restoring that property.
// Rectangles are half-open (Rect): x to x + width - 1, y to y + height - 1.
//
// Regions stay small rather than exact. Optimize trades covered area against the number of
// rectangles, greedily: each step finds the pair whose merge gains most (area no longer covered
// twice, rectangles saved at the given cost each, area covered in excess counted against it) and
// replaces the pair, until no pair gains anything. Each step looks only at the pairs the previous
// step changed (PairGains), not at every pair again; callers still keep the regions they optimise
// below a hundred rectangles.
//
// Gains and areas are computed in 64 bits: the largest rectangles have areas near 2^30.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Rect.h"

class Region
{
public:
    Region() = default;
    Region(const Region& other);
    explicit Region(const Rect& rect);
    Region& operator=(const Region& other);
    ~Region() = default;

    u16 Count() const { return rects.Count(); }
    bool IsEmpty() const { return rects.IsEmpty(); }
    // Null past the end.
    const Rect* Get(u16 index) const { return rects.At(index); }
    // The sum of the areas; overlaps count as often as they occur.
    i64 Area() const;
    // The smallest rectangle holding every rectangle; (0, 0, 0, 0) for an empty region.
    Rect Bounds() const;
    bool ContainsPoint(const Point& point) const;

    void Clear() { rects.DeleteAll(); }
    void DeleteAt(u16 index);
    void Set(const Rect& rect);
    void Assign(const Region& region);

    // Nothing for an empty rectangle or one that a rectangle of the region contains; otherwise the
    // rectangles it contains are dropped and a copy of it is appended.
    void Add(const Rect& rect);
    void AddRegion(const Region& region);
    Region& Union(const Rect& rect)
    {
        Add(rect);
        return *this;
    }

    // Cuts the rectangle out: each rectangle present when the call starts that overlaps it is
    // replaced by up to four pieces (above, left, right, below the cut, in that order), appended at
    // the end.
    void Subtract(const Rect& cut);
    void SubtractRegion(const Region& region);
    Region& SubtractRect(const Rect& cut)
    {
        Subtract(cut);
        return *this;
    }
    // Clips every rectangle; those that become empty are dropped.
    void Intersect(const Rect& rect);
    // Intersect with each rectangle of the other in turn: the result lies inside all of them.
    void IntersectRegion(const Region& region);

    Region Combined(const Region& region) const;
    Region Combined(const Rect& rect) const;
    Region Subtracted(const Region& region) const;
    Region Subtracted(const Rect& rect) const;
    Region Intersected(const Region& region) const;
    Region Intersected(const Rect& rect) const;

    // The greedy merge described above; the sum of the gains it realised.
    i64 Optimize(i32 cost);
    // Largest area first; equal areas in no defined order.
    void Sort();

    // What replacing the pair a, b gains, and with a target, the replacement rectangles appended
    // to it. 0 (and nothing appended) when no replacement gains anything.
    static i64 MergeGain(i32 cost, const Rect& a, const Rect& b, Region* target);
    // True when b sticks out of a across exactly one of a's edges and lies within a's other
    // three; with a target, a and the part of b outside a are appended to it.
    static bool Recut(const Rect& a, const Rect& b, Region* target);

private:
    // The first pair, by the first index and then the second, whose merge gains most, by looking at
    // every pair; 0 when none gains anything.
    i64 BestPair(i32 cost, u16& first, u16& second) const;
    // Appends a copy of the rectangle as it is (Add's containment rules do not apply); nothing for
    // an empty one.
    void Append(const Rect& rect);

    ObjectList<Rect> rects;
};
