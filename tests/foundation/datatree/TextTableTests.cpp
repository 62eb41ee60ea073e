/*
 * Tests for the string table. Documents are built through the fixture, and each top-level Strings
 * record is added as a section in document order. The tests then check dotted lookups, two-part
 * lookups and the default fallback, entries whose name is null, and library-wide replacement of
 * '@'-prefixed text values. Order matters throughout: an unqualified key goes to the first section
 * that holds it, so the expected results depend on AddSections keeping the document's child order.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/TextTable.h"
#include "tests/foundation/support/DataTreeFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// AddDocument, table and library are used unqualified here, so they come from DataTreeFixture;
// this fixture adds only the section helper.
class TextTableTest : public DataTreeFixture
{
protected:
    // Adds every top-level "Strings" record of the document, in order.
    void AddSections(Document& document)
    {
        // Children are walked by index, so sections are added in document order; records of any
        // other type, such as Other in the first test, are skipped and never become sections.
        for (u16 i = 0; i < document.ChildCount(); ++i)
        {
            Node* child = document.Child(i);
            if (child->IsType("Strings"))
                table.AddSection(child);
        }
    }
};

// One row of a lookup table: the query, the expected result, and the reason that SCOPED_TRACE
// prints when the row fails.
struct LookupCase
{
    const char* text;
    const char* expected;
    const char* why;
};

} // namespace

TEST_F(TextTableTest, DottedLookupsFollowSectionOrder)
{
    // Keys are written out of order: the table sorts them for its binary search.
    Document& document =
        AddDocument("A:Strings { y(\"A-y\"); x(\"A-x\"); k.sub(\"A-k.sub\"); empty; nul(null); }\n"
                    "B:Strings { z(\"B-z\"); y(\"B-y\"); }\n"
                    "A:Strings { w(\"second A\"); }\n"
                    "Other { x(\"not a section\"); }\n");
    AddSections(document);
    EXPECT_EQ(table.SectionCount(), 3);

    // Trace: "y" without a section stops at the first A section and gives A-y, although B also has
    // y. "A.w" searches only the first A, so the second A's w is reachable only unqualified, as
    // "w". "nul" finds A's null value first, gives the default, and does not go on to other
    // sections.
    const LookupCase cases[] = {
        {"B.y", "B-y", "the named section"},
        {"y", "A-y", "without a section the first section with the key"},
        {"z", "B-z", "without a section every section is searched"},
        {"w", "second A", "without a section even a later section of a repeated name"},
        {"A.z", "default", "only the named section is searched although B has z"},
        {"A.w", "default", "a later section of the same name is not searched"},
        {"C.x", "default", "no such section"},
        {"A.k.sub", "A-k.sub", "the key keeps its further dots"},
        {"A.empty", "default", "a key without values"},
        {"A.nul", "default", "a key whose value is null"},
        {"nul", "default", "the first section with the key decides"},
        {"A.", "default", "an empty key"},
        {".x", "default", "an empty section name"},
        {"", "default", "nothing at all"},
    };
    for (const LookupCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.text << ": " << c.why);
        EXPECT_STREQ(table.LookupDotted(c.text, "default"), c.expected);
    }
    // With the two-part form, a null section searches every section just as undotted text does,
    // while a null key always gives the default.
    EXPECT_STREQ(table.Lookup("B", "z", "default"), "B-z");
    EXPECT_STREQ(table.Lookup(nullptr, "z", "default"), "B-z");
    EXPECT_STREQ(table.Lookup("A", nullptr, "default"), "default");
    EXPECT_STREQ(table.Lookup(nullptr, nullptr, "default"), "default");
    EXPECT_STREQ(table.LookupDotted(nullptr, "default"), "default");
}

TEST_F(TextTableTest, NullNamesNeverMatch)
{
    // A section and a key written with the null name: sorting and searching survive them, and a
    // null name equals no text, not even "null".
    Document& document = AddDocument("null:Strings { b(\"B\"); null(\"unnamed\"); a(\"A\"); }\n"
                                     "S:Strings { null; m(\"M\"); null(\"x\"); }\n");
    // The null-named section is still added and searched: its a and b are found unqualified, but
    // no dotted text can name it.
    AddSections(document);
    EXPECT_STREQ(table.LookupDotted("null.a", "default"), "default");
    EXPECT_STREQ(table.LookupDotted("a", "default"), "A");
    EXPECT_STREQ(table.LookupDotted("b", "default"), "B");
    EXPECT_STREQ(table.LookupDotted("null", "default"), "default");
    EXPECT_STREQ(table.LookupDotted("S.m", "default"), "M");
    EXPECT_STREQ(table.LookupDotted("S.null", "default"), "default");
}

TEST_F(TextTableTest, LocalizeReplacesPrefixedValues)
{
    Document& strings = AddDocument("Menu:Strings { Ok(\"Fine\"); Quit(\"Leave\"); }\n");
    AddDocument("Button(\"@Menu.Ok\", \"@Menu.Missing\", \"plain\", \"@Quit\", null) { "
                "Label(\"@Menu.Quit\"); .Hint(\"@Ok\"); }\n");
    AddSections(strings);
    // Every text value starting with the prefix is replaced by its lookup, dotted or not, in both
    // arguments and nested Label and Hint entries. A failed lookup keeps the text as written, and
    // a null value stays null.
    library.LocalizeAll('@');

    const Node& button = *library.FindNode("Button");
    EXPECT_STREQ(button.GetText(0), "Fine");
    EXPECT_STREQ(button.GetText(1), "@Menu.Missing");
    EXPECT_STREQ(button.GetText(2), "plain");
    EXPECT_STREQ(button.GetText(3), "Leave");
    EXPECT_EQ(button.GetText(4), nullptr);
    EXPECT_STREQ(button.FindChildOrEmpty("Label")->GetText(0), "Leave");
    EXPECT_STREQ(button.FindPropertyOrEmpty("Hint")->GetText(0), "Fine");
}
