/*
 * Checks that ValueArray gets its storage from the counting test heap and gives every byte back
 * when it goes out of scope. The Counted type tracks how many values are alive, so the tests can
 * see that Truncate, Resize and Fill construct and destroy exactly the right values. The last test
 * makes the heap refuse every allocation: calls that must grow fail and leave the array as it was,
 * while calls that need no more room still succeed.
 */
#include "foundation/containers/ValueArray.h"
#include "foundation/geometry/Rect.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

namespace
{
// Counts the values alive, so that a test sees every one destroyed exactly once.
struct Counted
{
    // This counter is shared by every test, so a test that checks an absolute count relies on
    // earlier tests having destroyed all their values.
    static inline int alive = 0;
    Counted(int value = 0) : value(value) { ++alive; }
    Counted(const Counted& other) : value(other.value) { ++alive; }
    ~Counted() { --alive; }
    int value;
};

int Sum(const ValueArray<Counted>& values)
{
    int sum = 0;
    for (const Counted& value : values)
        sum += value.value;
    return sum;
}
} // namespace

TEST(ValueArrayTest, ItsStorageComesFromTheCountingHeap)
{
    Heap& heap = HeapCheck::TestHeap();
    const u32 before = heap.BytesInUse();
    {
        ValueArray<Rect> rects;
        EXPECT_EQ(rects.begin(), rects.end());
        for (i16 i = 0; i < 20; ++i)
            ASSERT_TRUE(rects.Append(Rect(i, i, 2, 3)));
        EXPECT_GE(heap.BytesInUse() - before, 20 * sizeof(Rect));
        EXPECT_EQ(rects.Count(), 20u);
        EXPECT_TRUE(rects[19].Equals(Rect(19, 19, 2, 3)));
        // Cleared, it keeps its room for the next frame.
        const u32 held = heap.BytesInUse();
        rects.Clear();
        EXPECT_TRUE(rects.IsEmpty());
        EXPECT_EQ(heap.BytesInUse(), held);
        EXPECT_GE(rects.Capacity(), 20u);
    }
    EXPECT_EQ(heap.BytesInUse(), before);
}

TEST(ValueArrayTest, EveryValueIsDestroyedOnce)
{
    {
        ValueArray<Counted> values;
        for (int i = 1; i <= 30; ++i)
            ASSERT_TRUE(values.Append(Counted(i)));
        EXPECT_EQ(Counted::alive, 30);
        // 1 + 2 + … + 30 = 30 · 31 / 2 = 465; after Truncate(10) the first ten sum to 55.
        EXPECT_EQ(Sum(values), 465);
        values.Truncate(10);
        EXPECT_EQ(Counted::alive, 10);
        EXPECT_EQ(Sum(values), 55);
        ASSERT_TRUE(values.Resize(12, Counted(100)));
        EXPECT_EQ(Counted::alive, 12);
        // Resize appends two copies of 100 to the ten kept values: 55 + 200 = 255.
        EXPECT_EQ(Sum(values), 255);
        ASSERT_TRUE(values.Fill(4, Counted(7)));
        EXPECT_EQ(Counted::alive, 4);
        // Fill replaces the twelve values with four 7s, giving 28.
        EXPECT_EQ(Sum(values), 28);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ValueArrayTest, GrowthTheHeapRefusesChangesNothing)
{
    ValueArray<Counted> values;
    ASSERT_TRUE(values.Fill(3, Counted(5)));
    const u32 capacity = values.Capacity();
    // FailAfter(0) refuses every allocation until FailAfter(-1) restores the heap.
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_FALSE(values.Append(Counted(1)));
    EXPECT_FALSE(values.Resize(50));
    EXPECT_FALSE(values.Fill(40, Counted(2)));
    EXPECT_FALSE(values.Reserve(10));
    // What needs no more room is still done.
    EXPECT_TRUE(values.Resize(2));
    EXPECT_TRUE(values.Reserve(1));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(values.Count(), 2u);
    EXPECT_EQ(values.Capacity(), capacity);
    // Resize(2) dropped the third 5, leaving 5 + 5.
    EXPECT_EQ(Sum(values), 10);
    values.Release();
    EXPECT_EQ(values.Capacity(), 0u);
    EXPECT_EQ(Counted::alive, 0);
}
