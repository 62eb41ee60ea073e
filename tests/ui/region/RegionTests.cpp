#include "ui/region/Region.h"

#include "foundation/memory/MallocHeap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
std::string Describe(const Rect& rect)
{
    return std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + " " +
           std::to_string(rect.Width()) + "x" + std::to_string(rect.Height());
}

std::vector<std::string> Rects(const Region& region)
{
    std::vector<std::string> rects;
    for (u16 i = 0; i < region.Count(); ++i)
        rects.push_back(Describe(*region.Get(i)));
    return rects;
}

// Every pixel of the area covered by the region: what a merge must keep.
std::vector<bool> Coverage(const Region& region, const Rect& frame)
{
    std::vector<bool> covered(size_t(frame.Width()) * size_t(frame.Height()));
    for (i16 y = 0; y < frame.Height(); ++y)
        for (i16 x = 0; x < frame.Width(); ++x)
            covered[size_t(y) * size_t(frame.Width()) + size_t(x)] =
                region.ContainsPoint(Point(i16(frame.Left() + x), i16(frame.Top() + y)));
    return covered;
}

// The merge as plainly written: every pair looked at again in every step, the first best pair
// (by the first index, then the second) replaced.
i64 PlainOptimize(Region& region, i32 cost)
{
    i64 total = 0;
    for (;;)
    {
        i64 best = 0;
        u16 first = 0;
        u16 second = 0;
        for (u16 i = 0; i < region.Count(); ++i)
            for (u16 j = u16(i + 1); j < region.Count(); ++j)
            {
                const i64 gain = Region::MergeGain(cost, *region.Get(i), *region.Get(j), nullptr);
                if (gain > best)
                {
                    best = gain;
                    first = i;
                    second = j;
                }
            }
        if (best <= 0)
            return total;
        const Rect a(*region.Get(first));
        const Rect b(*region.Get(second));
        Region::MergeGain(cost, a, b, &region);
        region.DeleteAt(first);
        region.DeleteAt(u16(second - 1));
        total += best;
    }
}

// A small generator of our own, so that every platform draws the same sets.
class Draw
{
public:
    explicit Draw(u32 seed) : state(seed * 2654435761u + 1) {}
    // From low to high, both included.
    i32 Between(i32 low, i32 high)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return low + i32(state % u32(high - low + 1));
    }

private:
    u32 state;
};

// The kinds of region the merge sees: scattered dirty rectangles, tiles of a grid that touch and
// tie, small crowded ones (many equal gains), pieces left by cuts (overlapping, side by side),
// and rectangles near the ends of the coordinate range.
enum class Kind
{
    Scattered,
    Tiles,
    Crowded,
    Cut,
    FarOut,
};

Region RandomRegion(Kind kind, int count, Draw& draw)
{
    Region region;
    for (int i = 0; i < count; ++i)
    {
        switch (kind)
        {
        case Kind::Scattered:
            region.Add(Rect(i16(draw.Between(0, 219)), i16(draw.Between(0, 299)), i16(draw.Between(4, 43)),
                            i16(draw.Between(4, 43))));
            break;
        case Kind::Tiles:
            region.Add(Rect(i16(8 * draw.Between(0, 15)), i16(8 * draw.Between(0, 15)),
                            i16(8 * draw.Between(1, 3)), i16(8 * draw.Between(1, 3))));
            break;
        case Kind::Crowded:
            region.Add(Rect(i16(draw.Between(0, 12)), i16(draw.Between(0, 12)), i16(draw.Between(1, 6)),
                            i16(draw.Between(1, 6))));
            break;
        case Kind::Cut:
            if (i % 3 == 2)
                region.Subtract(Rect(i16(draw.Between(0, 100)), i16(draw.Between(0, 100)),
                                     i16(draw.Between(2, 30)), i16(draw.Between(2, 30))));
            else
                region.Add(Rect(i16(draw.Between(0, 100)), i16(draw.Between(0, 100)),
                                i16(draw.Between(10, 60)), i16(draw.Between(10, 60))));
            break;
        case Kind::FarOut:
        {
            const bool low = draw.Between(0, 1) == 0;
            const i32 x = low ? draw.Between(-32768, -16000) : draw.Between(15000, 30000);
            region.Add(Rect(i16(x), i16(draw.Between(-20000, 20000)), i16(draw.Between(1, 2767)),
                            i16(draw.Between(1, 12767))));
            break;
        }
        }
    }
    return region;
}

// Random regions of every kind, merged with each cost, against the plain merge.
void ExpectMergesAsThePlainLoop(int sets, int largest)
{
    const Kind kinds[] = {Kind::Scattered, Kind::Tiles, Kind::Crowded, Kind::Cut, Kind::FarOut};
    const i32 costs[] = {-3, 0, 1, 2, 40};
    for (u32 seed = 0; seed < u32(sets); ++seed)
    {
        Draw draw(seed);
        const Kind kind = kinds[seed % 5];
        const i32 cost = costs[(seed / 5) % 5];
        const Region region = RandomRegion(kind, draw.Between(0, largest), draw);
        Region plain(region);
        Region merged(region);
        const i64 plainTotal = PlainOptimize(plain, cost);
        ASSERT_EQ(merged.Optimize(cost), plainTotal) << "seed " << seed << ", cost " << cost;
        ASSERT_EQ(Rects(merged), Rects(plain)) << "seed " << seed << ", cost " << cost;
    }
}

// A heap that refuses every block of two kilobytes or more: the merge's table of pairs cannot
// be made for larger regions, or cannot grow, while the region's own list still can.
class SmallBlocksHeap : public MallocHeap
{
public:
    void* RawAlloc(u32 size) override { return size >= 2048 ? nullptr : MallocHeap::RawAlloc(size); }
    void* RawRealloc(void* block, u32 size) override
    {
        return size >= 2048 ? nullptr : MallocHeap::RawRealloc(block, size);
    }
};
} // namespace

TEST(RegionTest, AddKeepsNoRectangleInsideAnother)
{
    Region region(Rect(0, 0, 100, 100));
    region.Add(Rect(10, 10, 20, 20));
    EXPECT_EQ(Rects(region), std::vector<std::string>{"0,0 100x100"});
    region.Add(Rect(0, 0, 0, 5));
    EXPECT_EQ(region.Count(), 1);

    Region two;
    two.Add(Rect(0, 0, 10, 10));
    two.Add(Rect(50, 50, 10, 10));
    two.Add(Rect(-5, -5, 100, 100));
    EXPECT_EQ(Rects(two), std::vector<std::string>{"-5,-5 100x100"});
}

TEST(RegionTest, SubtractCutsPiecesInOrderAboveLeftRightBelow)
{
    Region region(Rect(0, 0, 100, 100));
    region.Subtract(Rect(40, 30, 20, 10));
    EXPECT_EQ(Rects(region),
              (std::vector<std::string>{"0,0 100x30", "0,30 40x10", "60,30 40x10", "0,40 100x60"}));
    EXPECT_EQ(region.Area(), 100 * 100 - 20 * 10);

    // Only the rectangles present at the start are cut; a cut that holds a rectangle removes it.
    Region pair;
    pair.Add(Rect(0, 0, 10, 10));
    pair.Add(Rect(20, 0, 10, 10));
    pair.Subtract(Rect(-1, -1, 12, 12));
    EXPECT_EQ(Rects(pair), std::vector<std::string>{"20,0 10x10"});
    pair.Subtract(Rect(25, 0, 100, 100));
    EXPECT_EQ(Rects(pair), std::vector<std::string>{"20,0 5x10"});
}

TEST(RegionTest, IntersectAndBounds)
{
    Region region;
    EXPECT_EQ(Describe(region.Bounds()), "0,0 0x0");
    region.Add(Rect(0, 0, 10, 10));
    region.Add(Rect(30, 40, 10, 10));
    EXPECT_EQ(Describe(region.Bounds()), "0,0 40x50");
    EXPECT_TRUE(region.ContainsPoint(Point(35, 45)));
    EXPECT_FALSE(region.ContainsPoint(Point(20, 20)));
    const Region clipped = region.Intersected(Rect(5, 5, 30, 40));
    EXPECT_EQ(Rects(clipped), (std::vector<std::string>{"5,5 5x5", "30,40 5x5"}));
    Region inside = region.Intersected(Region(Rect(0, 0, 8, 8)));
    inside.IntersectRegion(Region(Rect(4, 4, 50, 50)));
    EXPECT_EQ(Rects(inside), std::vector<std::string>{"4,4 4x4"});
}

TEST(RegionTest, MergeGainsOfTheKindsOfPairs)
{
    struct Case
    {
        const char* what;
        Rect a, b;
        i64 gain;
        std::vector<std::string> replacement;
    };
    const Case cases[] = {
        {"side by side: their bounding rectangle adds no area",
         Rect(0, 0, 10, 10),
         Rect(10, 0, 10, 10),
         1,
         {"0,0 20x10"}},
        {"far apart: nothing", Rect(0, 0, 10, 10), Rect(50, 0, 10, 10), 0, {}},
        {"one inside the other", Rect(0, 0, 20, 20), Rect(5, 5, 5, 5), 26, {"0,0 20x20"}},
        {"corner overlap: split",
         Rect(0, 0, 10, 10),
         Rect(5, 5, 10, 10),
         24,
         {"0,0 10x10", "10,5 5x5", "5,10 10x5"}},
        {"sticks out above: re-cut",
         Rect(0, 10, 20, 20),
         Rect(0, 0, 10, 20),
         100,
         {"0,10 20x20", "0,0 10x10"}},
        {"re-cut with the other rectangle whole",
         Rect(0, 0, 10, 20),
         Rect(0, 10, 20, 20),
         100,
         {"0,10 20x20", "0,0 10x10"}},
        {"cross", Rect(10, 0, 10, 40), Rect(0, 10, 40, 10), 99, {"10,0 10x40", "0,10 10x10", "20,10 20x10"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Region::MergeGain(1, c.a, c.b, nullptr), c.gain);
        Region target;
        Region::MergeGain(1, c.a, c.b, &target);
        EXPECT_EQ(Rects(target), c.replacement);
    }
}

TEST(RegionTest, ARectangleStickingOutOnThreeSidesIsRecutTheOtherWay)
{
    // b sticks out of a on three sides, so a sticks out of b on one: b stays whole and a keeps
    // only its part below b.
    const Rect a(10, 10, 10, 10);
    const Rect b(5, 5, 20, 10);
    Region target;
    EXPECT_EQ(Region::MergeGain(1, a, b, &target), 50);
    EXPECT_EQ(Rects(target), (std::vector<std::string>{"5,5 20x10", "10,15 10x5"}));
}

TEST(RegionTest, OptimizeKeepsEveryPixelAndTakesTheFirstBestPair)
{
    Region region;
    region.Add(Rect(0, 0, 10, 10));
    region.Add(Rect(10, 0, 10, 10));
    region.Add(Rect(20, 0, 10, 10));
    EXPECT_EQ(region.Optimize(1), 2);
    EXPECT_EQ(Rects(region), std::vector<std::string>{"0,0 30x10"});

    // Random rectangles: merging never loses a covered pixel and ends without a gaining pair.
    std::srand(7);
    for (int round = 0; round < 20; ++round)
    {
        Region random;
        for (int i = 0; i < 30; ++i)
            random.Add(Rect(i16(std::rand() % 80), i16(std::rand() % 80), i16(1 + std::rand() % 30),
                            i16(1 + std::rand() % 30)));
        const Rect frame(0, 0, 120, 120);
        const std::vector<bool> before = Coverage(random, frame);
        random.Optimize(1);
        std::vector<bool> after = Coverage(random, frame);
        for (size_t i = 0; i < before.size(); ++i)
            ASSERT_TRUE(!before[i] || after[i]) << "round " << round << " lost pixel " << i;
        for (u16 i = 0; i < random.Count(); ++i)
            for (u16 j = u16(i + 1); j < random.Count(); ++j)
                ASSERT_LE(Region::MergeGain(1, *random.Get(i), *random.Get(j), nullptr), 0);
    }
}

TEST(RegionTest, OptimizeMergesAsThePlainLoopDoes)
{
    // The same rectangles in the same order and the same total as looking at every pair in every
    // step, ties included.
    ExpectMergesAsThePlainLoop(1000, 70);
    ExpectMergesAsThePlainLoop(25, 120);
}

TEST(RegionTest, OptimizeWithoutRoomForItsTableMergesTheSame)
{
    Heap* outer = Heap::Current();
    {
        // A heap's destructor leaves no heap current: the outer one is made current again after.
        SmallBlocksHeap small;
        ExpectMergesAsThePlainLoop(200, 80);
    }
    outer->MakeCurrent();
}

TEST(RegionTest, SortPutsTheLargestFirst)
{
    Region region;
    region.Add(Rect(0, 0, 2, 2));
    region.Add(Rect(10, 0, 5, 5));
    region.Add(Rect(20, 0, 3, 3));
    region.Sort();
    EXPECT_EQ(Rects(region), (std::vector<std::string>{"10,0 5x5", "20,0 3x3", "0,0 2x2"}));
}

TEST(RegionTest, CopiesAndCombinations)
{
    Region region(Rect(0, 0, 10, 10));
    Region copy(region);
    copy.Add(Rect(20, 0, 5, 5));
    EXPECT_EQ(region.Count(), 1);
    EXPECT_EQ(copy.Combined(Rect(40, 0, 1, 1)).Count(), 3);
    EXPECT_EQ(copy.Subtracted(region).Count(), 1);
    region = copy;
    region.AddRegion(region);
    EXPECT_EQ(region.Count(), 2);
    region.SubtractRegion(region);
    EXPECT_TRUE(region.IsEmpty());
}
