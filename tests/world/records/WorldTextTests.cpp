/*
 * Checks that data texts are filled from one argument, a string or an integer, only where the
 * format's conversions fit it, that a filled text is cut to a fixed length, and that a key without
 * text tables is shown as itself.
 */
#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"
#include "world/records/WorldText.h"

#include <gtest/gtest.h>

// The world's texts are templates from data: only those whose conversions fit the one argument
// given are filled in; every other text is shown as it stands.
TEST(WorldTextTest, DataFormatsAreFilledOnlyWhenTheyFitTheirArgument)
{
    // Each format with its expected result when filled with the text "Ash" and with the number 42;
    // a result equal to the format means it was left as it stands, with %% still doubled.
    struct Case
    {
        const char* format;
        const char* withText;
        const char* withNumber;
    };
    const Case cases[] = {
        {"Plague in %s", "Plague in Ash", "Plague in %s"},
        {"%d gold stolen", "%d gold stolen", "42 gold stolen"},
        {"No argument", "No argument", "No argument"},
        {"100%% sure of %s", "100% sure of Ash", "100%% sure of %s"},
        {"%s and %s", "%s and %s", "%s and %s"},
        {"%n", "%n", "%n"},
        {"%*d", "%*d", "%*d"},
        {"%-8s|", "Ash     |", "%-8s|"},
        {"%.2s", "As", "%.2s"},
        {"%5x", "%5x", "   2a"},
        {"%1000s", "%1000s", "%1000s"},
        {"%ls", "%ls", "%ls"},
        {"Trailing %", "Trailing %", "Trailing %"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        String text;
        TextTemplate::Fill(text, c.format, "Ash");
        EXPECT_STREQ(text.CStr(), c.withText) << c.format;
        String number;
        TextTemplate::Fill(number, c.format, 42);
        EXPECT_STREQ(number.CStr(), c.withNumber) << c.format;
    }
    // A null format empties the output and drops its earlier "kept".
    String none("kept");
    TextTemplate::Fill(none, nullptr, "Ash");
    EXPECT_STREQ(none.CStr(), "");
}

TEST(WorldTextTest, ALongFilledTextIsCut)
{
    std::string name(2000, 'x');
    String text;
    // The 2005 characters of "Land " plus the name are cut to 511.
    TextTemplate::Fill(text, "Land %s", name.c_str());
    EXPECT_EQ(text.Length(), 511);
}

TEST(WorldTextTest, WithoutTablesAKeyShowsAsItself)
{
    EXPECT_STREQ(WorldText("StockRecord"), "StockRecord");
}
