/*
 * Keeps a region as a list of owned rectangles that may overlap. Add drops a rectangle that an
 * existing one holds and removes the ones it holds. Add, Subtract and Intersect edit the list in
 * place, and the Combined, Subtracted and Intersected forms do the same on a copy. Optimize weighs
 * rectangles against pixels: each rectangle fewer gains cost, and each extra pixel drawn loses
 * one. MergeGain rates and performs the replacement of a pair, and the greedy loop takes the best
 * pair until none gains, finding it through PairGains or, without room for the table, through
 * BestPair.
 */
#include "ui/region/Region.h"

#include "ui/region/PairGains.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Inclusive edges of a rectangle, in 32 bits so that sums never wrap.
struct Edges
{
    explicit Edges(const Rect& rect)
        : left(rect.Left()), top(rect.Top()), right(i32(rect.Left()) + rect.Width() - 1),
          bottom(i32(rect.Top()) + rect.Height() - 1)
    {
    }

    bool Contains(i32 x, i32 y) const { return x >= left && x <= right && y >= top && y <= bottom; }

    i32 left, top, right, bottom;
};

Rect MakeRect(i32 x, i32 y, i32 width, i32 height)
{
    return Rect(i16(x), i16(y), i16(width), i16(height));
}

i64 AreaOf(const Rect& rect)
{
    // Empty rectangles count as 0 whatever their sides.
    return rect.IsEmpty() ? 0 : i64(rect.Width()) * rect.Height();
}

// The bounding rectangle of two rectangles; both are non-empty here.
Rect Bounding(const Rect& a, const Rect& b)
{
    const Edges ea(a);
    const Edges eb(b);
    const i32 left = std::min(ea.left, eb.left);
    const i32 top = std::min(ea.top, eb.top);
    return MakeRect(left, top, std::max(ea.right, eb.right) - left + 1,
                    std::max(ea.bottom, eb.bottom) - top + 1);
}

int CompareArea(const void* a, const void* b)
{
    const i64 areaA = AreaOf(**static_cast<Rect* const*>(a));
    const i64 areaB = AreaOf(**static_cast<Rect* const*>(b));
    // Larger areas sort first; equal areas compare equal, and qsort may leave those in any order.
    return areaA > areaB ? -1 : areaA < areaB ? 1 : 0;
}
} // namespace

Region::Region(const Region& other)
{
    AddRegion(other);
}

Region::Region(const Rect& rect)
{
    Add(rect);
}

Region& Region::operator=(const Region& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

i64 Region::Area() const
{
    i64 area = 0;
    for (const Rect* rect : rects)
        area += AreaOf(*rect);
    return area;
}

Rect Region::Bounds() const
{
    if (rects.IsEmpty())
        return Rect();
    // The bounds grow one rectangle at a time; an empty region gives an empty Rect.
    Rect bounds(*rects.At(0));
    for (u16 i = 1; i < rects.Count(); ++i)
        bounds = Bounding(bounds, *rects.At(i));
    return bounds;
}

bool Region::ContainsPoint(const Point& point) const
{
    for (const Rect* rect : rects)
        if (rect->Contains(point))
            return true;
    return false;
}

void Region::DeleteAt(u16 index)
{
    // The region owns its rectangles, so removing one deletes it.
    delete rects.RemoveAt(index);
}

void Region::Set(const Rect& rect)
{
    Clear();
    Add(rect);
}

void Region::Assign(const Region& region)
{
    if (&region == this)
        return;
    Clear();
    AddRegion(region);
}

void Region::Append(const Rect& rect)
{
    if (rect.IsEmpty())
        return;
    // Appended without the containment checks of Add; empty ones are dropped here, so callers need
    // not check.
    rects.Adopt(new Rect(rect));
}

void Region::Add(const Rect& rect)
{
    if (rect.IsEmpty())
        return;
    for (const Rect* existing : rects)
        if (existing->ContainsRect(rect))
            return;
    // The walk runs backwards so that deleting an entry does not skip the next one.
    for (u16 i = rects.Count(); i-- > 0;)
        if (rect.ContainsRect(*rects.At(i)))
            DeleteAt(i);
    Append(rect);
}

void Region::AddRegion(const Region& region)
{
    // Adding a region to itself changes nothing: each of its rectangles is already there.
    if (&region == this)
        return;
    for (const Rect* rect : region.rects)
        Add(*rect);
}

void Region::Subtract(const Rect& cut)
{
    if (cut.IsEmpty())
        return;
    const Edges c(cut);
    u16 count = rects.Count();
    u16 i = 0;
    // Only the rectangles present at the start are tested; pieces appended behind them lie outside
    // the cut.
    while (i < count)
    {
        const Edges r(*rects.At(i));
        // A rectangle apart from the cut stays; any other is removed and replaced by what lies
        // outside the cut, and i stays put because the next entry moves into its place.
        if (c.left > r.right || c.right < r.left || c.top > r.bottom || c.bottom < r.top)
        {
            ++i;
            continue;
        }
        DeleteAt(i);
        --count;
        if (c.left <= r.left && c.right >= r.right && c.top <= r.top && c.bottom >= r.bottom)
            continue;
        const i32 rowsTop = std::max(c.top, r.top);
        const i32 rows = std::min(c.bottom, r.bottom) - rowsTop + 1;
        // The cut leaves up to four pieces: full-width bands above and below the cut, and side
        // pieces in the cut's rows. Example: cutting (3,3,4,4) from (0,0,10,10) leaves (0,0,10,3),
        // (0,3,3,4), (7,3,3,4) and (0,7,10,3), 84 pixels in all.
        if (c.top > r.top)
            Append(MakeRect(r.left, r.top, r.right - r.left + 1, c.top - r.top));
        if (c.left > r.left)
            Append(MakeRect(r.left, rowsTop, c.left - r.left, rows));
        if (c.right < r.right)
            Append(MakeRect(c.right + 1, rowsTop, r.right - c.right, rows));
        if (c.bottom < r.bottom)
            Append(MakeRect(r.left, c.bottom + 1, r.right - r.left + 1, r.bottom - c.bottom));
    }
}

void Region::SubtractRegion(const Region& region)
{
    if (&region == this)
    {
        Clear();
        return;
    }
    for (const Rect* rect : region.rects)
        Subtract(*rect);
}

void Region::Intersect(const Rect& rect)
{
    // The walk runs backwards because deletions shift the later entries.
    for (u16 i = rects.Count(); i-- > 0;)
    {
        Rect* existing = rects.At(i);
        existing->Intersect(rect);
        if (existing->IsEmpty())
            DeleteAt(i);
    }
}

void Region::IntersectRegion(const Region& region)
{
    // A region intersected with itself stays as it is.
    if (&region == this)
        return;
    for (const Rect* rect : region.rects)
        Intersect(*rect);
}

Region Region::Combined(const Region& region) const
{
    Region result(*this);
    result.AddRegion(region);
    return result;
}

Region Region::Combined(const Rect& rect) const
{
    Region result(*this);
    result.Add(rect);
    return result;
}

Region Region::Subtracted(const Region& region) const
{
    Region result(*this);
    result.SubtractRegion(region);
    return result;
}

Region Region::Subtracted(const Rect& rect) const
{
    Region result(*this);
    result.Subtract(rect);
    return result;
}

Region Region::Intersected(const Region& region) const
{
    Region result(*this);
    result.IntersectRegion(region);
    return result;
}

Region Region::Intersected(const Rect& rect) const
{
    Region result(*this);
    result.Intersect(rect);
    return result;
}

bool Region::Recut(const Rect& a, const Rect& b, Region* target)
{
    const Edges ea(a);
    const Edges eb(b);
    Rect part;
    // Each branch covers b sticking out past exactly one side of a while staying within a on the
    // other axis; part is the piece of b beyond that side, which together with a covers both.
    if (eb.top < ea.top && eb.bottom <= ea.bottom && ea.left <= eb.left && eb.right <= ea.right)
        part = MakeRect(eb.left, eb.top, b.Width(), ea.top - eb.top);
    else if (eb.left < ea.left && eb.right <= ea.right && ea.top <= eb.top && eb.bottom <= ea.bottom)
        part = MakeRect(eb.left, eb.top, ea.left - eb.left, b.Height());
    else if (ea.bottom < eb.bottom && ea.top <= eb.top && ea.left <= eb.left && eb.right <= ea.right)
        part = MakeRect(eb.left, ea.bottom + 1, b.Width(), eb.bottom - ea.bottom);
    else if (ea.right < eb.right && ea.left <= eb.left && ea.top <= eb.top && eb.bottom <= ea.bottom)
        part = MakeRect(ea.right + 1, eb.top, eb.right - ea.right, b.Height());
    else
        return false;
    // Without a target, Recut only tells whether such a recut exists.
    if (target)
    {
        target->Append(a);
        target->Append(part);
    }
    return true;
}

i64 Region::MergeGain(i32 cost, const Rect& a, const Rect& b, Region* target)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0;
    const Rect u = Bounding(a, b);
    const Rect i = Rect::Intersection(a, b);
    // This is the gain of drawing the bounding rectangle instead of both. Example: (0,0,10,10) and
    // (10,0,10,10) fill a 200-pixel box exactly, so box equals cost.
    const i64 box = AreaOf(a) + AreaOf(b) + cost - AreaOf(u);
    const i64 overlap = AreaOf(i);

    // Replacing both by their bounding rectangle, when that gains anything.
    auto byBox = [&]() -> i64
    {
        if (box <= 0)
            return 0;
        if (target)
            target->Append(u);
        return box;
    };

    // When the two lie apart, the bounding rectangle is the only merge.
    if (i.IsEmpty())
        return byBox();
    // When one holds the other, the larger one alone stays, saving the overlap drawn twice and one
    // rectangle.
    if (u.Equals(a) || u.Equals(b))
    {
        if (target)
            target->Append(u);
        return overlap + cost;
    }
    // When b sticks out past one side of a, or a past one side of b, two rectangles remain, so the
    // recut saves only the overlap; the box is used when it gains as much.
    for (int turn = 0; turn < 2; ++turn)
    {
        const Rect& whole = turn == 0 ? a : b;
        const Rect& other = turn == 0 ? b : a;
        if (!Recut(whole, other, nullptr))
            continue;
        // Example: a (0,0,10,10), b (2,-4,4,8), cost 10: the overlap is 16 and box is 100 + 32 +
        // 10 - 140 = 2, so a stays and b shrinks to (2,-4,4,4).
        if (overlap <= box)
            return byBox();
        Recut(whole, other, target);
        return overlap;
    }

    // A corner of one inside the other, or a cross: a kept whole and the part of b outside it as
    // two rectangles, chosen by where a's corners lie. (Every other overlap is one of the cases
    // above, so the two rectangles always hold all of b outside a.)
    const i64 split = overlap - cost;
    // Three rectangles replace two, one more than before, so the cut pays cost out of the overlap
    // it saves.
    if (split > 0 && split > box)
    {
        const Edges ea(a);
        const Edges eb(b);
        const Edges ei(i);
        const i32 widthB = b.Width();
        const i32 heightB = b.Height();
        const i32 heightI = i.Height();
        Rect first;
        Rect second;
        // Example: a (0,0,10,10), b (5,5,10,10), cost 10: split 15 beats box -15; a's bottom-right
        // corner lies in b, giving (10,5,5,5) and (5,10,10,5), and the three rectangles cover 175
        // pixels without overlap.
        if (eb.Contains(ea.left, ea.top))
        {
            first = MakeRect(eb.left, eb.top, widthB, ea.top - eb.top);
            second = MakeRect(eb.left, ea.top, ea.left - eb.left, heightI);
        }
        else if (eb.Contains(ea.right, ea.top))
        {
            first = MakeRect(eb.left, eb.top, widthB, ea.top - eb.top);
            second = MakeRect(ea.right + 1, ea.top, eb.right - ea.right, heightI);
        }
        else if (eb.Contains(ea.left, ea.bottom))
        {
            first = MakeRect(eb.left, eb.top, ea.left - eb.left, heightI);
            second = MakeRect(eb.left, ea.bottom + 1, widthB, eb.bottom - ea.bottom);
        }
        else if (eb.Contains(ea.right, ea.bottom))
        {
            first = MakeRect(ea.right + 1, eb.top, eb.right - ea.right, heightI);
            second = MakeRect(eb.left, ea.bottom + 1, widthB, eb.bottom - ea.bottom);
        }
        else if (ea.top >= eb.top)
        {
            // No corner of a lies in b, so this is a cross: b is cut into its rows above and below
            // the overlap when a's top is not above b's, and otherwise into its columns left and
            // right of the overlap.
            first = MakeRect(eb.left, eb.top, widthB, ei.top - eb.top);
            second = MakeRect(eb.left, ei.bottom + 1, widthB, eb.bottom - ei.bottom);
        }
        else
        {
            first = MakeRect(eb.left, eb.top, ei.left - eb.left, heightB);
            second = MakeRect(ei.right + 1, eb.top, eb.right - ei.right, heightB);
        }
        if (target)
        {
            target->Append(a);
            target->Append(first);
            target->Append(second);
        }
        return split;
    }
    return byBox();
}

i64 Region::BestPair(i32 cost, u16& first, u16& second) const
{
    // The result is the first pair, by i then j, with the highest gain; later ties do not replace
    // it, which PairGains matches.
    i64 best = 0;
    const u16 count = rects.Count();
    for (u16 i = 0; i < count; ++i)
        for (u16 j = u16(i + 1); j < count; ++j)
        {
            const i64 gain = MergeGain(cost, *rects.At(i), *rects.At(j), nullptr);
            if (gain > best)
            {
                best = gain;
                first = i;
                second = j;
            }
        }
    return best;
}

i64 Region::Optimize(i32 cost)
{
    // The table finds the same pair as BestPair at a fraction of the work; without room for it
    // the steps go on with BestPair.
    PairGains gains(cost);
    // A failed Fill leaves tracked false, so every step uses BestPair.
    bool tracked = gains.Fill(*this);
    i64 total = 0;
    for (;;)
    {
        u16 first = 0;
        u16 second = 0;
        const i64 best = tracked ? gains.Best(first, second) : BestPair(cost, first, second);
        if (best <= 0)
            return total;
        // These are copies, taken before MergeGain appends its result rectangles to this region.
        const Rect a(*rects.At(first));
        const Rect b(*rects.At(second));
        const u16 before = rects.Count();
        MergeGain(cost, a, b, this);
        // The rectangles MergeGain appended come after all others, so first and second still index
        // the pair.
        const u16 added = u16(rects.Count() - before);
        DeleteAt(first);
        // Deleting first moved second down one place, since first lies below second.
        DeleteAt(u16(second - 1));
        total += best;
        // A failed Replace drops the table for the rest of the loop.
        if (tracked)
            tracked = gains.Replace(*this, first, second, added);
    }
}

void Region::Sort()
{
    // The pointer array is sorted in place, largest area first.
    if (rects.Count() > 1)
        std::qsort(rects.Items().Items(), rects.Count(), sizeof(void*), CompareArea);
}
