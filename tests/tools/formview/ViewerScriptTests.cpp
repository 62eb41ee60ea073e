/*
 * Checks that ViewerScript::Parse turns script text into steps, skipping comment and blank lines,
 * and that it refuses an unknown or malformed step with a message naming the 1-based line and the
 * step.
 */
#include "tools/formview/ViewerScript.h"

#include <gtest/gtest.h>

#include <string>

TEST(ViewerScriptTest, ReadsEveryStepAndRefusesWhatItDoesNotKnow)
{
    ViewerScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a comment\n\ndown 10 -20\nmove 11 21\nup 12 22\nwait 250\nkey 13\nkeyup 27\n"
                             "char a\nchar 65\npng out.png\n",
                             error))
        << error;
    ASSERT_EQ(script.steps.size(), 9u);
    EXPECT_EQ(script.steps[0].kind, ScriptStep::Down);
    EXPECT_EQ(script.steps[0].y, -20);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[3].kind, ScriptStep::Wait);
    EXPECT_EQ(script.steps[3].x, 250);
    // "char a" stores the character's code in x, while "char 65" stores the number as written.
    EXPECT_EQ(script.steps[6].x, 'a');
    EXPECT_EQ(script.steps[7].x, 65);
    EXPECT_EQ(script.steps[8].file, "out.png");

    const struct
    {
        const char* text;
        const char* error;
    } refused[] = {
        {"tap 1 2", "line 1: unknown step \"tap\""},       {"down 1", "line 1: wrong values for \"down\""},
        {"wait\n", "line 1: wrong values for \"wait\""},   {"\nwait -5", "line 2: wrong values for \"wait\""},
        {"key 300", "line 1: wrong values for \"key\""},   {"up 1 2 3", "line 1: wrong values for \"up\""},
        {"move 1 x", "line 1: wrong values for \"move\""}, {"png", "line 1: wrong values for \"png\""},
        {"char ab", "line 1: wrong values for \"char\""},
    };
    // Each refused text gets a fresh ViewerScript, so steps parsed by an earlier case cannot carry
    // over.
    for (const auto& c : refused)
    {
        ViewerScript bad;
        std::string message;
        EXPECT_FALSE(bad.Parse(c.text, message)) << c.text;
        EXPECT_EQ(message, c.error) << c.text;
    }
}
