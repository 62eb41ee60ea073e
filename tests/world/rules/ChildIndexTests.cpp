/*
 * Checks that ChildIndex, built once over a node's children, answers every lookup, integer read
 * and text read exactly as the node's own FindChild, ChildInteger and ChildText do, and gives the
 * defaults when it has no node.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "world/rules/ChildIndex.h"
#include "world/rules/NodeValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Every name a lookup may meet: repeated names (the first wins), names sharing a first letter,
// names that begin another, letter case, an empty lookup, and more children than the index holds.
std::string Definition(int extraChildren)
{
    std::string text = "Knight { Speed (4); Strength (2); Speed (9); Sp (1); Spy; Shield (Plate); "
                       "strength (7); Strength2 (5); Cost { Gold (3); } Sounds { Attack (Hit); } ";
    for (int i = 0; i < extraChildren; i++)
        text += "Extra" + std::to_string(i) + " (" + std::to_string(i) + "); ";
    // The trailing Speed repeats an earlier name after all the extras, so the first Speed (4) must
    // still win however many children come before it.
    text += "Late (11); Speed (12); }";
    return text;
}

// Extra31 and Extra40 exist only in the larger runs, Knight names the node itself rather than a
// child, and S and Speedy are a prefix and an extension of real names.
const char* const Lookups[] = {"Speed", "Strength", "Sp",     "Spy",    "Shield",  "strength", "Strength2",
                               "Cost",  "Sounds",   "Late",   "Extra0", "Extra31", "Extra40",  "Missing",
                               "S",     "",         "Speedy", "Extra3", "Knight"};
} // namespace

TEST(ChildIndexTest, FindsWhatTheNodesOwnLookupFinds)
{
    HeapDataBlockRegistry registry;
    // Extra counts on either side of what the index holds, so lookups are checked both inside and
    // beyond it.
    for (int extra : {0, 20, 29, 30, 31, 45})
    {
        std::unique_ptr<Document> document(ParseDocument(Definition(extra)));
        const Node* node = document->FirstChild();
        ASSERT_NE(node, nullptr);
        ChildIndex keys(node);
        const char* none = "none";
        for (const char* name : Lookups)
        {
            EXPECT_EQ(keys.Find(name), node->FindChild(name)) << extra << " " << name;
            EXPECT_EQ(keys.Integer(name, -3), ChildInteger(node, name, -3)) << extra << " " << name;
            // EXPECT_EQ compares the pointers, so the index must hand back the very default or
            // stored text that the node's lookup does.
            EXPECT_EQ(keys.Text(name, none), ChildText(node, name, none)) << extra << " " << name;
        }
        EXPECT_EQ(keys.Find(nullptr), node->FindChild(nullptr));
    }
}

TEST(ChildIndexTest, WithoutANodeGivesTheDefaults)
{
    ChildIndex keys(nullptr);
    EXPECT_EQ(keys.Find("Speed"), nullptr);
    EXPECT_EQ(keys.Find(nullptr), nullptr);
    EXPECT_EQ(keys.Integer("Speed", 7), 7);
    EXPECT_STREQ(keys.Text("Shield", "Cloth"), "Cloth");
    EXPECT_EQ(keys.Text("Shield"), nullptr);
}
