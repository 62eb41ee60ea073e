/*
 * Checks that DeferredText, once Set with a printf-style format and up to two integers, gives the
 * formatted text on every read, is empty before any Set, and reflects only the latest Set.
 */
#include "foundation/text/DeferredText.h"

#include <gtest/gtest.h>

TEST(DeferredTextTest, ReadsAsTheFormatWithTheNumbersGiven)
{
    struct Case
    {
        const char* format;
        i32 first;
        i32 second;
        const char* text;
    };
    const Case cases[] = {
        {"wander", 0, 0, "wander"},          {"chase %02d", 7, 0, "chase 07"},
        {"attack %02d", -1, 0, "attack -1"}, {"move %02d:%02d", 3, 12, "move 03:12"},
        {"wait %02d", 120, 5, "wait 120"},
    };
    for (const Case& c : cases)
    {
        DeferredText text;
        text.Set(c.format, c.first, c.second);
        EXPECT_STREQ(text.Text().CStr(), c.text) << c.format;
        // Reading a second time checks that the first read does not change what later reads
        // return.
        EXPECT_STREQ(text.Text().CStr(), c.text) << c.format << ", read again";
    }
}

TEST(DeferredTextTest, IsEmptyUntilSetAndReadsTheLastSet)
{
    DeferredText text;
    EXPECT_TRUE(text.Text().IsEmpty());
    text.Set("move to %02d:%02d", 1, 2);
    EXPECT_STREQ(text.Text().CStr(), "move to 01:02");
    text.Set("guard");
    EXPECT_STREQ(text.Text().CStr(), "guard");
}
