/*
 * Builds outline files in memory with OutlineBytes and feeds them to RegionSet through a stream
 * that reads from offset 0, then checks what the set keeps. The cases cover reading each field,
 * Find compared against a plain first-match walk, and empty, missing and cut-off input. They also
 * cover hostile counts, point hit tests, the fortress-site rule and span area. Several tests share
 * the region built by Irregular, so its numbers are traced where they are checked.
 */
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/OutlineWriter.h"
#include "world/map/RegionSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A stream holding the bytes, at its start.
class ByteStream : public MemoryStream
{
public:
    // Rewind is needed because Write leaves the position at the end, where a reader would find
    // nothing. The result of Write is discarded.
    explicit ByteStream(const std::string& bytes)
    {
        (void)Write(bytes.data(), static_cast<u32>(bytes.size()));
        Rewind();
    }
};

class RegionSetTest : public ::testing::Test
{
protected:
    // The hostile-count test expects this registry's Count to be 0 after RegionSet refuses the
    // bytes.
    HeapDataBlockRegistry registry;
};

// The bounds cover columns 10 to 39 and rows 20 to 22. The point (-4, 22) lies outside them and is
// kept as read. Spans are (row, first, last); the span on row 22 has first equal to last, so it
// adds no area but still holds column 10 for hit tests.
TestRegion Irregular()
{
    TestRegion region;
    region.id = "Fen";
    region.x = 10;
    region.y = 20;
    region.width = 30;
    region.height = 3;
    region.points = {{10, 20}, {39, 20}, {-4, 22}};
    region.spans = {{20, 10, 14}, {21, 12, 30}, {22, 10, 10}};
    region.labelX = 15;
    region.labelY = 21;
    region.fortressX = 25;
    region.fortressY = 22;
    return region;
}
} // namespace

TEST_F(RegionSetTest, ReadsEveryFieldOfARegionInFileOrder)
{
    ByteStream stream(OutlineBytes({Irregular(), SquareRegion("Moor", 0, 0, 5, false)}));
    RegionSet set(stream);

    ASSERT_EQ(set.Count(), 2);
    RegionShape* fen = set.GetRegions().At(0);
    EXPECT_STREQ(fen->GetId().CStr(), "Fen");
    EXPECT_TRUE(fen->GetBounds().Equals(Rect(10, 20, 30, 3)));
    ASSERT_EQ(fen->GetPointCount(), 3);
    EXPECT_TRUE(fen->GetPoint(2).Equals(Point(-4, 22)));
    // An index past the point count yields (0, 0) rather than failing.
    EXPECT_TRUE(fen->GetPoint(3).Equals(Point(0, 0)));
    ASSERT_EQ(fen->GetSpanCount(), 3);
    i16 row = 0;
    i16 first = 0;
    i16 last = 0;
    ASSERT_TRUE(fen->GetSpan(1, row, first, last));
    EXPECT_EQ(row, 21);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(last, 30);
    EXPECT_FALSE(fen->GetSpan(3, row, first, last));
    // 4 + 18 + 0: the last column of a span is not counted.
    EXPECT_EQ(fen->GetArea(), 22u);
    EXPECT_TRUE(fen->GetLabelPosition().Equals(Point(15, 21)));
    EXPECT_TRUE(fen->HasFortressSite());
    EXPECT_STREQ(set.GetRegions().At(1)->GetId().CStr(), "Moor");
    // Moor, a square of side 5, adds 25 to Fen's 22.
    EXPECT_EQ(set.GetTotalArea(), 22u + 25u);
}

TEST_F(RegionSetTest, FindTakesTheFirstRegionOfAnId)
{
    TestRegion second = SquareRegion("Fen", 50, 50, 2, false);
    ByteStream stream(OutlineBytes({Irregular(), second}));
    RegionSet set(stream);

    // Of two regions named Fen, the first in file order wins. The match is case sensitive, and a
    // null id finds nothing.
    EXPECT_EQ(set.Find("Fen"), set.GetRegions().At(0));
    EXPECT_EQ(set.Find("fen"), nullptr);
    EXPECT_EQ(set.Find("Marsh"), nullptr);
    EXPECT_EQ(set.Find(nullptr), nullptr);
}

// Find looks the id up in an order kept beside the list; it must answer as a walk over the list in
// file order does, for ids out of order, repeated, differing in case or empty, and again after
// the set read another outline.
TEST_F(RegionSetTest, FindAnswersAsAWalkInFileOrder)
{
    // Reference answer: the first region in list order whose id equals the probe.
    auto walk = [](const RegionSet& set, const char* id) -> RegionShape*
    {
        for (RegionShape* region : set.GetRegions())
            if (region->GetId().Equals(id))
                return region;
        return nullptr;
    };
    // The first outline is out of order and holds repeats, an empty id and a pair differing only
    // in case. The second, shorter one checks that a later Read replaces the lookup order rather
    // than adding to it.
    const std::vector<std::vector<const char*>> outlines = {
        {"Moor", "Fen", "", "Ash", "Fen", "Zed", "Moor", "ash"},
        {"Zed", "Ash"},
    };
    // One set is reused across both reads, so stale lookup state from the first outline would show
    // up in the second.
    RegionSet set;
    for (const std::vector<const char*>& ids : outlines)
    {
        std::vector<TestRegion> regions;
        for (size_t i = 0; i < ids.size(); ++i)
            regions.push_back(SquareRegion(ids[i], i16(i * 3), 0, 2, false));
        ByteStream stream(OutlineBytes(regions));
        ASSERT_TRUE(set.Read(stream));
        ASSERT_EQ(set.Count(), ids.size());
        // Marsh, A and Zz are never present, so Find must return null for them just as the walk
        // does.
        for (const char* id : {"Moor", "Fen", "", "Ash", "ash", "Zed", "Marsh", "A", "Zz"})
            EXPECT_EQ(set.Find(id), walk(set, id)) << id;
    }
}

TEST_F(RegionSetTest, EmptyAndMissingOutlinesGiveAnEmptySet)
{
    ByteStream zero(OutlineBytes({}));
    RegionSet fromZero(zero);
    EXPECT_EQ(fromZero.Count(), 0);
    EXPECT_EQ(fromZero.GetTotalArea(), 0u);

    ByteStream empty("");
    RegionSet fromEmpty(empty);
    EXPECT_EQ(fromEmpty.Count(), 0);

    // The cast selects the FileEntry pointer constructor. A null entry gives an empty set, which
    // Find still answers.
    RegionSet fromNoFile(static_cast<FileEntry*>(nullptr));
    EXPECT_EQ(fromNoFile.Count(), 0);
    EXPECT_EQ(fromNoFile.Find("Fen"), nullptr);
}

// Every cut of a two-region file keeps exactly the regions that end before the cut and frees the
// rest: a short file fills in nothing.
TEST_F(RegionSetTest, ATruncatedFileKeepsOnlyTheWholeRegions)
{
    // Both files start with a u16 region count, so in the two-region file the first region also
    // ends at firstEnd.
    std::string one = OutlineBytes({Irregular()});
    std::string both = OutlineBytes({Irregular(), SquareRegion("Moor", 0, 0, 5, true)});
    size_t firstEnd = one.size();
    for (size_t cut = 0; cut < both.size(); ++cut)
    {
        ByteStream stream(both.substr(0, cut));
        RegionSet set(stream);
        // A cut at firstEnd - 1 keeps nothing. From firstEnd on, the first region is whole and
        // kept; the header still promises two regions, and the loop stops before the full size, so
        // the second region is always short.
        u16 expected = cut >= firstEnd ? 1 : 0;
        ASSERT_EQ(set.Count(), expected) << "cut at " << cut;
        EXPECT_EQ(set.GetTotalArea(), expected ? 22u : 0u);
    }
}

TEST_F(RegionSetTest, CountsBeyondTheFileAreRefusedBeforeAllocating)
{
    struct Case
    {
        const char* name;
        size_t countOffset;
    };
    std::string bytes = OutlineBytes({SquareRegion("A", 0, 0, 1, false)});
    // Offsets of the point count and the span count of the one region: after the u16 region
    // count, the id (2 + 2 bytes) and the bounds (8 bytes); the span count follows 4 points.
    const Case cases[] = {{"points", 2 + 4 + 8}, {"spans", 2 + 4 + 8 + 2 + 16}};
    for (const Case& c : cases)
    {
        std::string hostile = bytes;
        // 0xFFFF in both bytes asks for 65535 entries, far more than the remaining bytes hold,
        // whichever byte order the count uses.
        hostile[c.countOffset] = '\xFF';
        hostile[c.countOffset + 1] = '\xFF';
        ByteStream stream(hostile);
        RegionSet set(stream);
        EXPECT_EQ(set.Count(), 0) << c.name;
        EXPECT_EQ(registry.Count(), 0) << c.name;
    }
}

TEST_F(RegionSetTest, HitTestFollowsBoundsAndSpans)
{
    TestRegion region = Irregular();
    ByteStream stream(OutlineBytes({region}));
    RegionSet set(stream);
    RegionShape* fen = set.Find("Fen");
    ASSERT_NE(fen, nullptr);

    struct Case
    {
        i16 x;
        i16 y;
        bool inside;
    };
    // With rows 20 to 22 and columns 10 to 39, (14, 20) is inside because a span's last column
    // counts here even though it adds no area. (15, 20) is one past that column, and (11, 21) is
    // before row 21's first column, 12. (10, 22) hits the one-column span. (12, 23) and (10, 19)
    // miss the rows, and (9, 20) misses the bounds.
    const Case cases[] = {
        {10, 20, true}, {14, 20, true},  {15, 20, false}, {30, 21, true},  {11, 21, false},
        {10, 22, true}, {11, 22, false}, {9, 20, false},  {12, 23, false}, {10, 19, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fen->ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(RegionSetTest, AZeroCoordinateMeansNoFortressSite)
{
    struct Case
    {
        i16 x;
        i16 y;
        bool site;
    };
    // A site needs both coordinates non-zero; a negative coordinate still counts.
    const Case cases[] = {{0, 25, false}, {25, 0, false}, {0, 0, false}, {25, 25, true}, {-3, 4, true}};
    for (const Case& c : cases)
    {
        TestRegion region = SquareRegion("A", 0, 0, 2, false);
        region.fortressX = c.x;
        region.fortressY = c.y;
        ByteStream stream(OutlineBytes({region}));
        RegionSet set(stream);
        ASSERT_EQ(set.Count(), 1);
        EXPECT_EQ(set.Find("A")->HasFortressSite(), c.site) << c.x << "," << c.y;
    }
}

TEST_F(RegionSetTest, AReversedSpanAddsNoArea)
{
    TestRegion region = SquareRegion("A", 0, 0, 2, false);
    // The span on row 0 runs from 9 back to 3 and adds nothing. The span on row 1 adds 2 - 0 = 2,
    // which is the whole total.
    region.spans = {{0, 9, 3}, {1, 0, 2}};
    ByteStream stream(OutlineBytes({region}));
    RegionSet set(stream);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.GetTotalArea(), 2u);
}
