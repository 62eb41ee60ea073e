/*
 * Tests building a StringList and a StringMap from a parsed data-tree node. The record's children
 * include a repeated name, children with and without values, and one named null.
 */
#include "foundation/datatree/Node.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "foundation/text/StringMap.h"
#include "tests/foundation/support/DataTreeText.h"

#include <gtest/gtest.h>

namespace
{

const char* const record =
    "Record { Data; Worlds(first, second); null(skipped); Empty(); Bare; Data(again); }";

TEST(StringListFromNode, NamesOfTheChildrenInOrder)
{
    // The child named null is left out, so five of the six children remain, in document order,
    // with the duplicate name kept.
    datatree_test::ParsedDocument document(record);
    StringList names = StringList::FromNode(*document.root.FirstChild());
    ASSERT_EQ(names.Count(), 5);
    const char* expected[] = {"Data", "Worlds", "Empty", "Bare", "Data"};
    for (u16 i = 0; i < names.Count(); ++i)
        EXPECT_STREQ(names[i]->CStr(), expected[i]);

    Node childless;
    EXPECT_EQ(StringList::FromNode(childless).Count(), 0);
}

TEST(StringMapFromNode, PairsOfNameAndFirstValue)
{
    datatree_test::ParsedDocument document(record);
    StringMap map;
    EXPECT_TRUE(map.FromNode(*document.root.FirstChild()));
    EXPECT_EQ(map.Count(), 5);
    EXPECT_STREQ(map.Get("Worlds").CStr(), "first");
    EXPECT_STREQ(map.Get("Empty", "x").CStr(), "");
    EXPECT_EQ(map.Find("Bare")->value.CStr(), nullptr) << "no values: a value without buffer";
    // The first Data child has no values, so its value has no buffer, and the later Data(again) is
    // ignored.
    EXPECT_EQ(map.Find("Data")->value.CStr(), nullptr) << "the first pair of a name wins";
    EXPECT_STREQ(map.Get("null", "missing").CStr(), "missing");
}

} // namespace
