/*
 * Tests StringMap: Set always adds a pair, so duplicate names count, lookups return the first pair
 * for a name and are case-sensitive, and missing names give a default.
 */
#include "foundation/text/StringMap.h"

#include <gtest/gtest.h>

TEST(StringMapTest, FirstPairOfANameWins)
{
    StringMap map;
    String* value = map.Set(String("a"), String("1"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, "1");
    map.Set(String("a"), String("2"));
    map.Set(String("b"), String("3"));
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Get("a"), "1");
    EXPECT_EQ(map.Get("b", "x"), "3");
    EXPECT_EQ(map.Find(String("b"))->value, "3");
    EXPECT_EQ(map.Find("A"), nullptr);
}

TEST(StringMapTest, MissingNamesGiveTheKeptDefault)
{
    StringMap map;
    map.Set(String("a"), String("1"));
    const String& fallback = map.Get("missing", "x");
    EXPECT_EQ(fallback, "x");
    EXPECT_EQ(map.Get(nullptr, "y"), "y");
    const String& none = map.Get("missing");
    EXPECT_EQ(none.CStr(), nullptr);
    // Both misses return the same kept default object, overwritten on each call, so fallback now
    // also reads as having no buffer.
    EXPECT_EQ(&none, &fallback);
}
