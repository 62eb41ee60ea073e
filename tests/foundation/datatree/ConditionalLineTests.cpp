#include "foundation/datatree/Node.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "tests/foundation/support/DataTreeText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using datatree_test::DescribeDocument;
using datatree_test::ParsedDocument;

namespace
{

struct ConditionCase
{
    const char* text;
    const char* expected;
};

void PrintTo(const ConditionCase& c, std::ostream* out)
{
    *out << c.text;
}

// Preferences: Square stored as 1, Sound as 0, Language as "de"; Missing never stored.
const ConditionCase conditionCases[] = {
    {"#if Square\nA\n#else\nB\n#endif\nC", "A;C"},
    {"#if !Square\nA\n#else\nB\n#endif\nC", "B;C"},
    {"#if ! Square\nA\n#endif\nC", "C"},
    {"#if Sound\nA\n#endif\nC", "C"},
    {"#if Missing\nA\n#endif\n#if !Missing\nB\n#endif", "B"},
    {"#if Language == de\nA\n#endif\nB", "A;B"},
    {"#if Language == \"de\"\nA\n#endif\nB", "A;B"},
    {"#if Language == De\nA\n#endif\nB", "B"},
    {"#if Language != en\nA\n#endif\nB", "A;B"},
    {"#if Language != de\nA\n#endif\nB", "B"},
    {"#if ! Language == de\nA\n#endif", "A"},
    {"#if Missing != x\nA\n#endif", "A"},
    {"#if Missing == x\nA\n#endif", ""},
    {"#if Missing ==\nA\n#endif\nB", "B"},
    {"#if null\nA\n#endif\nB", "B"},
    {"#if Language == null\nA\n#endif\nB", "B"},
    // Conditional lines do not nest: each "if" sets the flag afresh, "else" inverts it.
    {"#if !Square\nA\n#if Square\nB\n#else\nC\n#endif\nD", "B;D"},
    {"#else\nA\n#else\nB", "B"},
    {"#endif\nA", "A"},
    {"#pragma once\nA", "once;A"},
    {"#if Square A #endif B", "A;B"},
    // An "if" inside a skipped entry is evaluated, but the whole entry goes.
    {"#if !Square\nA { #if Square\n B;\n #endif\n }\n#endif\nC", "C"},
    // A block's flag stays in the block: neither inherited nor passed back.
    {"A { #if !Square\n B; }\nC", "A;C"},
    {"#if !Square\nX\n#endif\nA { B; }", "A{B}"},
    // Without a blank before the operator the name ends at "=" and the line reads as the boolean
    // form; the rest of the line then ends the document.
    {"B\n#if Language==de\nA\n#endif\nC", "B"},
};

class ConditionalLineTest : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(ConditionalLineTest, KeepsOrSkipsEntriesByThePreferences)
{
    MemoryInstalledSettings settings;
    settings.SetInteger("Square", 1);
    settings.SetInteger("Sound", 0);
    settings.SetString("Language", "de");
    ParsedDocument document(GetParam().text);
    EXPECT_EQ(DescribeDocument(document.root), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DataTreeParser, ConditionalLineTest, ::testing::ValuesIn(conditionCases));

TEST(ConditionalLine, WithoutASettingsStoreNothingIsStored)
{
    ParsedDocument document("#if Square\nA\n#else\nB\n#endif\n#if Language != de\nC\n#endif");
    EXPECT_EQ(DescribeDocument(document.root), "B;C");
}

} // namespace
