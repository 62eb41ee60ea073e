/*
 * Tests TextTemplate's Fill and Matches. A template whose conversions match the given arguments in
 * kind, order and count is filled as printf would fill it. Any other template is copied to the
 * output unchanged. Filled wraps one Fill call so that table-driven cases can compare plain
 * std::string results. The cases cover flags, width, precision, %% escapes, several arguments in
 * order, conversions outside the accepted set, the length cap on the result, and a template that
 * is the output string's own text.
 */
#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Fill must report success even for a template shown as written. The result comes back as
// std::string, and "<null>" marks a String left with no text so that it differs from an empty
// result.
std::string Filled(const char* format, const TemplateArgument* arguments, u16 count)
{
    String out;
    EXPECT_TRUE(TextTemplate::Fill(out, format, arguments, count));
    return out.CStr() ? out.CStr() : "<null>";
}
} // namespace

TEST(TextTemplateTest, AMatchingTemplateIsFilledAsPrintfWould)
{
    struct Case
    {
        const char* format;
        TemplateArgument argument;
        const char* expected;
    };
    // Each case passes one argument and expects printf's text. For example, "%06.3d" of 7 gives "
    // 007" because a precision turns off the 0 flag. "%.0d" of 0 prints no digit, "%#X" of 0 gets
    // no prefix, and "%u" of -1 reads the same 32 bits as unsigned.
    const Case cases[] = {
        {"%d crowns", 42, "42 crowns"},
        {"%i", -7, "-7"},
        {"%d", i32(-2147483647 - 1), "-2147483648"},
        {"%u", -1, "4294967295"},
        {"%u", u32(3000000000u), "3000000000"},
        {"%x", 255, "ff"},
        {"%X", -1, "FFFFFFFF"},
        {"%#x", 255, "0xff"},
        {"%#X", 0, "0"},
        {"%5d|", 42, "   42|"},
        {"%-5d|", 42, "42   |"},
        {"%05d", -42, "-0042"},
        {"%+d", 5, "+5"},
        {"% d", 5, " 5"},
        {"%.3d", 7, "007"},
        {"%06.3d", 7, "   007"},
        {"%.0d", 0, ""},
        {"%3.0d|", 0, "   |"},
        {"%-#6x|", 26, "0x1a  |"},
        {"%s Vale", "Ash", "Ash Vale"},
        {"[%6s]", "Ash", "[   Ash]"},
        {"[%-6s]", "Ash", "[Ash   ]"},
        {"[%.2s]", "Ash", "[As]"},
        {"%s", static_cast<const char*>(nullptr), ""},
        {"100%% %d", 3, "100% 3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Filled(c.format, &c.argument, 1), c.expected);
    }
}

TEST(TextTemplateTest, SeveralArgumentsFillInOrder)
{
    String out;
    ASSERT_TRUE(TextTemplate::Fill(out, "Turn %d/%d of %s", 3, 40, "Thornmarch"));
    EXPECT_STREQ(out.CStr(), "Turn 3/40 of Thornmarch");
    ASSERT_TRUE(TextTemplate::Fill(out, "No conversion, 50%%"));
    EXPECT_STREQ(out.CStr(), "No conversion, 50%");
    // Matches checks kind and order, so the same two arguments fail once %d and %s swap places.
    EXPECT_TRUE(TextTemplate::Matches("%s has %d", "Ash", 2));
    EXPECT_FALSE(TextTemplate::Matches("%d has %s", "Ash", 2));
}

// A template from data that does not fit the call shows as written: it never reads an argument
// that was not given, nor one of another kind.
TEST(TextTemplateTest, AMismatchedTemplateShowsAsWritten)
{
    struct Case
    {
        const char* format;
        u16 count;
    };
    const TemplateArgument number[] = {42, 43};
    // count tells how many of the two numbers are passed. Every case must be refused by Matches
    // and copied out unchanged by Fill.
    const Case cases[] = {
        {"%d and %d", 1}, // a conversion too many
        {"%d", 2},        // an argument too many
        {"no conversion", 1},
        {"%s", 1},  // a text asked of a number
        {"%n", 1},  // writes through a pointer
        {"%*d", 1}, // width taken from the arguments
        {"%.*d", 1},
        {"%ld", 1}, // length modifiers
        {"%hhd", 1},
        {"%1$d", 1}, // positions
        {"%f", 1},
        {"%c", 1},
        {"%p", 1},
        {"%1000d", 1}, // width and precision of more than three digits
        {"%.1000d", 1},
        {"%", 1}, // cut off at the end
        {"%5", 1},
        {"%-", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        EXPECT_FALSE(TextTemplate::Matches(c.format, number, c.count));
        EXPECT_EQ(Filled(c.format, number, c.count), c.format);
    }
    const TemplateArgument text[] = {"Ash"};
    // A text given for %d is a mismatch of kind and shows the template. A null template fills an
    // empty text.
    EXPECT_EQ(Filled("%d", text, 1), "%d");
    EXPECT_EQ(Filled(nullptr, text, 1), "");
    EXPECT_FALSE(TextTemplate::Matches(nullptr));
}

TEST(TextTemplateTest, TheFilledTextIsCutAndTheTemplateMayBeTheOutput)
{
    // The 600 characters of the first %s pass the cap, so the expected text is the name cut at
    // MaxLength and the "b" never shows. The check holds only when MaxLength is at most 600.
    const std::string longName(600, 'a');
    String out;
    ASSERT_TRUE(TextTemplate::Fill(out, "%s%s", longName.c_str(), "b"));
    EXPECT_EQ(std::string(out.CStr()), longName.substr(0, TextTemplate::MaxLength));
    // A width of 999 is accepted because it has three digits, and its 1000 characters are cut to
    // MaxLength.
    ASSERT_TRUE(TextTemplate::Fill(out, "%999d|", 1));
    EXPECT_EQ(out.Length(), TextTemplate::MaxLength);

    // The template may be the output's own text: a matching one still fills, and a mismatched one
    // stays as it was.
    String own("Gold %d");
    ASSERT_TRUE(TextTemplate::Fill(own, own.CStr(), 250));
    EXPECT_STREQ(own.CStr(), "Gold 250");
    String shown("Gold %s");
    ASSERT_TRUE(TextTemplate::Fill(shown, shown.CStr(), 250));
    EXPECT_STREQ(shown.CStr(), "Gold %s");
}
