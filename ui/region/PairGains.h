#pragma once

// What Region::Optimize needs at each step: the pair of the region's rectangles whose merge gains
// most, the first such pair in the order of the plain double loop (by the first index, then the
// second). Rescanning every pair at each step makes the merge cubic in the number of rectangles;
// the table instead keeps, for each rectangle, its best gain with a later rectangle and where that
// rectangle lies. A step removes two rectangles and appends up to three, which leaves every other
// pair's gain as it was: only the rows whose partner went away are rescanned, and every row is
// offered the new rectangles. As the new ones come after all others, a tie keeps the earlier
// partner, as the double loop does, and the choice stays the same pair.
//
// The table mirrors the region's order: its entries are the rectangles' copies at the same indices.
// Its storage comes from the framework heap and grows with the region; when the heap refuses it,
// Fill or Replace returns false and the caller goes on without the table.

#include "foundation/Types.h"
#include "foundation/geometry/Rect.h"

class Region;

class PairGains
{
public:
    explicit PairGains(i32 cost) : cost(cost), reach(cost > 0 ? cost : 0) {}
    ~PairGains();
    PairGains(const PairGains&) = delete;
    PairGains& operator=(const PairGains&) = delete;

    // Every rectangle of the region and its best later partner; false without room.
    [[nodiscard]] bool Fill(const Region& region);
    // The best gain, 0 when no pair gains anything; with a gain, the pair's indices (first below
    // second).
    i64 Best(u16& first, u16& second) const;
    // After the region dropped the rectangles at first and second (as indexed before) and
    // appended `added` rectangles: the table follows. False without room; the table is then of no
    // further use.
    [[nodiscard]] bool Replace(const Region& region, u16 first, u16 second, u16 added);

private:
    struct Entry
    {
        // What the pair test reads first: the edges, the left and top ones moved out by the reach,
        // of the area within which a partner must lie to gain anything. A rectangle near the ends
        // of the 16-bit range has all of the plane, so that MergeGain decides all of its pairs.
        i32 nearLeft, nearTop, farRight, farBottom;
        // Inclusive edges.
        i32 left, top, right, bottom;
        i64 area;
        // The best positive gain with a later entry (0 for none) and that entry's index.
        i64 best;
        u16 partner;
        // The rectangle as stored (Rect itself is not trivially copyable, and entries move with
        // memmove).
        i16 x, y, width, height;
        // The edges lie well inside the 16-bit range, so that no bounding rectangle of two such
        // rectangles wraps.
        bool plain;
        bool stale;
    };

    [[nodiscard]] bool Reserve(u32 wanted);
    static Rect RectOf(const Entry& entry) { return Rect(entry.x, entry.y, entry.width, entry.height); }
    void Set(Entry& entry, const Rect& rect) const;
    // The gain of merging the two, as Region::MergeGain gives it.
    i64 Gain(const Entry& a, const Entry& b) const;
    i64 MergeGain(const Entry& a, const Entry& b) const;
    // Looks for the best partner of the entry at that index among the entries from `from` on,
    // keeping the best found so far on ties.
    void Scan(u16 index, u16 from);
    // Offers the entry at that index as a partner to the first `rows` entries, which lie before it.
    void Offer(u16 index, u32 rows);

    i32 cost;
    // How far apart (in rows or columns, counting an edge shared as 1) two rectangles may lie and
    // still gain: the cost, or 0 when the cost is not positive.
    i32 reach;
    Entry* entries = nullptr;
    u32 count = 0;
    u32 capacity = 0;
};
