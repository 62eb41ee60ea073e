#include "ui/region/PairGains.h"

#include "foundation/memory/Heap.h"
#include "ui/region/Region.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
// Edges within these bounds keep the sides of any bounding rectangle of two below 2^15.
constexpr i32 PlainLow = -16384;
constexpr i32 PlainHigh = 16383;
} // namespace

PairGains::~PairGains()
{
    FrameworkFree(entries);
}

bool PairGains::Reserve(u32 wanted)
{
    if (wanted <= capacity)
        return true;
    const u32 grown = std::max(wanted, capacity * 2);
    void* block = FrameworkRealloc(entries, grown * u32(sizeof(Entry)));
    if (!block)
        return false;
    entries = static_cast<Entry*>(block);
    capacity = grown;
    return true;
}

void PairGains::Set(Entry& entry, const Rect& rect) const
{
    entry.x = rect.Left();
    entry.y = rect.Top();
    entry.width = rect.Width();
    entry.height = rect.Height();
    entry.left = rect.Left();
    entry.top = rect.Top();
    entry.right = i32(rect.Left()) + rect.Width() - 1;
    entry.bottom = i32(rect.Top()) + rect.Height() - 1;
    entry.area = rect.IsEmpty() ? 0 : i64(rect.Width()) * rect.Height();
    entry.best = 0;
    entry.partner = 0;
    entry.plain = !rect.IsEmpty() && entry.left >= PlainLow && entry.top >= PlainLow &&
                  entry.right <= PlainHigh && entry.bottom <= PlainHigh;
    entry.nearLeft = entry.plain ? entry.left - reach : std::numeric_limits<i32>::min();
    entry.nearTop = entry.plain ? entry.top - reach : std::numeric_limits<i32>::min();
    entry.farRight = entry.plain ? entry.right : std::numeric_limits<i32>::max();
    entry.farBottom = entry.plain ? entry.bottom : std::numeric_limits<i32>::max();
    entry.stale = false;
}

i64 PairGains::MergeGain(const Entry& a, const Entry& b) const
{
    return Region::MergeGain(cost, RectOf(a), RectOf(b), nullptr);
}

inline i64 PairGains::Gain(const Entry& a, const Entry& b) const
{
    // Most pairs of a dirty region lie apart, and those are settled here. When one rectangle ends
    // d columns before the other begins (d = 1 when they touch), their bounding rectangle is at
    // least d - 1 columns wider than the two side by side and as high as the higher, so it covers
    // at least d - 1 pixels more than both: the merge gains at most cost - d + 1, nothing once d
    // exceeds the cost (the reach); the same holds for rows. The nearer pairs that do not overlap
    // can only become their bounding rectangle. Overlaps are MergeGain's to decide.
    if (a.nearLeft > b.farRight || b.nearLeft > a.farRight || a.nearTop > b.farBottom ||
        b.nearTop > a.farBottom)
        return 0;
    if (!a.plain || !b.plain ||
        (a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom))
        return MergeGain(a, b);
    const i64 width = std::max(a.right, b.right) - std::min(a.left, b.left) + 1;
    const i64 height = std::max(a.bottom, b.bottom) - std::min(a.top, b.top) + 1;
    return a.area + b.area + cost - width * height;
}

void PairGains::Scan(u16 index, u16 from)
{
    Entry& entry = entries[index];
    for (u32 i = from; i < count; ++i)
    {
        const i64 gain = Gain(entry, entries[i]);
        if (gain > entry.best)
        {
            entry.best = gain;
            entry.partner = u16(i);
        }
    }
}

void PairGains::Offer(u16 index, u32 rows)
{
    const Entry& offered = entries[index];
    for (u32 i = 0; i < rows; ++i)
    {
        Entry& entry = entries[i];
        const i64 gain = Gain(entry, offered);
        if (gain > entry.best)
        {
            entry.best = gain;
            entry.partner = index;
        }
    }
}

bool PairGains::Fill(const Region& region)
{
    count = 0;
    if (!Reserve(region.Count()))
        return false;
    count = region.Count();
    for (u16 i = 0; i < count; ++i)
        Set(entries[i], *region.Get(i));
    for (u16 i = 0; i < count; ++i)
        Scan(i, u16(i + 1));
    return true;
}

i64 PairGains::Best(u16& first, u16& second) const
{
    i64 best = 0;
    for (u32 i = 0; i < count; ++i)
        if (entries[i].best > best)
        {
            best = entries[i].best;
            first = u16(i);
            second = entries[i].partner;
        }
    return best;
}

bool PairGains::Replace(const Region& region, u16 first, u16 second, u16 added)
{
    // Out with the pair; the rows that had either as their partner look again, the others'
    // partners move down with the entries behind them.
    std::memmove(entries + first, entries + first + 1, (second - first - 1) * sizeof(Entry));
    std::memmove(entries + second - 1, entries + second + 1, (count - second - 1) * sizeof(Entry));
    const u32 kept = count - 2;
    for (u32 i = 0; i < kept; ++i)
    {
        Entry& entry = entries[i];
        if (entry.best == 0)
            continue;
        if (entry.partner == first || entry.partner == second)
            entry.stale = true;
        else
            entry.partner =
                u16(entry.partner - (entry.partner > first ? 1 : 0) - (entry.partner > second ? 1 : 0));
    }
    count = kept;
    if (!Reserve(kept + added))
        return false;
    for (u16 i = 0; i < added; ++i)
        Set(entries[kept + i], *region.Get(u16(kept + i)));
    count = kept + added;
    // The new rectangles come after every other, in their order, so that a tie keeps the earlier
    // partner. Rows that lost their partner look again from the start; what the offers gave them
    // is found again then.
    for (u32 i = kept; i < count; ++i)
        Offer(u16(i), kept);
    for (u32 i = 0; i < count; ++i)
    {
        Entry& entry = entries[i];
        if (i >= kept || entry.stale)
        {
            entry.best = 0;
            entry.stale = false;
            Scan(u16(i), u16(i + 1));
        }
    }
    return true;
}
