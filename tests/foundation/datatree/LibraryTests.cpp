/*
 * Checks the library's lookups over the documents added through the fixture. A miss gives one
 * shared empty node whose readers return their defaults. Earlier documents hide same-named records
 * in later ones, nested records are reached only with the deep flag, and trees given to
 * AddSecondary are never searched. It also checks the design ratio behind Scale, Unscale and
 * GetScaledInteger, and that Library::Current and NodeEnvironment::Current point at a library only
 * while it lives.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/NodeEnvironment.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/datatree/OwnedPairList.h"
#include "foundation/geometry/Ratio.h"
#include "tests/foundation/support/DataTreeFixture.h"

#include <gtest/gtest.h>

using LibraryTest = DataTreeFixture;

TEST_F(LibraryTest, MissingRecordsGiveTheEmptyNode)
{
    AddDocument("Preferences { Sound(true); }\n");
    // Dereferencing is sound because FindNode gives the empty node, not null, on a miss.
    const Node& missing = *library.FindNode("Scale");
    EXPECT_EQ(&missing, library.EmptyNode());
    EXPECT_EQ(library.FindNodeOrNull("Scale"), nullptr);
    EXPECT_EQ(library.FindNodeOrNull(nullptr), nullptr);
    EXPECT_EQ(library.FindNode(nullptr), library.EmptyNode());

    EXPECT_EQ(missing.GetName(), nullptr);
    EXPECT_EQ(missing.ValueCount(), 0);
    EXPECT_EQ(missing.GetInteger(0, 7), 7);
    EXPECT_STREQ(missing.GetText(0, "fallback"), "fallback");
    // The empty node has no Sound child, so the default comes back, not the Sound(true) written in
    // Preferences.
    EXPECT_TRUE(missing.ChildBoolean("Sound", true));
    EXPECT_EQ(missing.ChildCount(), 0);
    EXPECT_EQ(missing.FindChild("Sound"), nullptr);
    EXPECT_EQ(missing.FindProperty("Sound"), nullptr);
}

TEST_F(LibraryTest, EarlierDocumentsHideLaterRecords)
{
    AddDocument("Scale:Settings(1); Form:Dialog { Inner:Button; }\n");
    AddDocument("Scale:Record(2); Only(3); Dialog:Form(4);\n");

    EXPECT_EQ(library.FindNode("Scale")->GetInteger(0, 0), 1);
    // Naming the type skips the first Scale, whose type is Settings, and reaches the second
    // document's Scale:Record.
    EXPECT_EQ(library.FindNode("Scale", "Record")->GetInteger(0, 0), 2);
    EXPECT_EQ(library.FindNode("Only")->GetInteger(0, 0), 3);
    // Inner is a child of Form, so only the deep lookup below finds it.
    EXPECT_EQ(library.FindNodeOrNull("Inner"), nullptr);
    ASSERT_NE(library.FindNodeOrNull("Inner", nullptr, true), nullptr);
    EXPECT_TRUE(library.FindNode("Inner", nullptr, true)->IsType("Button"));
    EXPECT_EQ(library.FindNodeOrNull("Scale", "Missing"), nullptr);
    EXPECT_EQ(library.DocumentCount(), 2);

    NodeRefList forms;
    // Collect filters by type: the one hit is the second document's Dialog:Form, not the first
    // document's Form whose type is Dialog.
    library.Collect(forms, "Form", false);
    ASSERT_EQ(forms.Count(), 1);
    EXPECT_TRUE(forms.At(0)->IsName("Dialog"));

    NodeRefList all;
    library.Collect(all, nullptr, true);
    // Scale, Form and Inner of the first document, then the three records of the second.
    ASSERT_EQ(all.Count(), 6);
    EXPECT_TRUE(all.At(2)->IsName("Inner"));
    EXPECT_TRUE(all.At(5)->IsName("Dialog"));
}

TEST_F(LibraryTest, IncludeTreesAreOwnedButNotSearched)
{
    AddDocument("Template:Panel(a) { Label(a); }\n");
    Node* source = library.FindNodeOrNull("Template");
    ASSERT_NE(source, nullptr);
    OwnedPairList table;
    table.Add(source->GetName(), "Copy");
    table.Add(source->GetText(0), "b");
    Node* copy = Node::CopyWithSubstitution(*source, table);
    // The test never deletes copy and leaves it with the library; the lookups below show it is not
    // searched, shallow or deep.
    library.AddSecondary(copy);

    EXPECT_TRUE(copy->IsName("Copy"));
    EXPECT_EQ(library.FindNodeOrNull("Copy"), nullptr);
    EXPECT_EQ(library.FindNodeOrNull("Copy", nullptr, true), nullptr);
    EXPECT_EQ(library.FindNodeOrNull("Template"), source);
}

TEST_F(LibraryTest, NullNamesMatchNothing)
{
    // Records written with the null name are skipped by every lookup.
    AddDocument("null(1); null:Form(2); Real(3) { null(4); }\n");
    EXPECT_EQ(library.FindNodeOrNull("null"), nullptr);
    EXPECT_EQ(library.FindNodeOrNull("null", nullptr, true), nullptr);
    EXPECT_EQ(library.FindNode("Real")->GetInteger(0, 0), 3);
}

TEST_F(LibraryTest, DesignRatioScalesGeometryAndRefusesZero)
{
    // With no ratio set, Scale returns its input unchanged, negatives included.
    EXPECT_FALSE(library.GetScale().IsScaling());
    EXPECT_EQ(library.Scale(-10), -10);

    ASSERT_TRUE(library.SetScale(Ratio(3, 4)));
    // 3/4 of 10 is 7.5 and gives 8, while -7.5 gives -7: halves go upward. 8 * 4 / 3 is about
    // 10.67, and Unscale yields 10.
    EXPECT_EQ(library.Scale(10), 8);
    EXPECT_EQ(library.Scale(-10), -7);
    EXPECT_EQ(library.Unscale(8), 10);

    // A zero part would divide by zero: the ratio in force stays.
    EXPECT_FALSE(library.SetScale(Ratio(0, 4)));
    EXPECT_FALSE(library.SetScale(Ratio(3, 0)));
    EXPECT_TRUE(library.GetScale().Equals(Ratio(3, 4)));

    AddDocument("Width(10); Absent;\n");
    EXPECT_EQ(library.FindNode("Width")->GetScaledInteger(0, 0), 8);
    // Absent has no value, so its default 10 comes back unscaled.
    EXPECT_EQ(library.FindNode("Absent")->GetScaledInteger(0, 10), 10);
}

TEST(LibraryLifetimeTest, CurrentFollowsConstructionAndDestruction)
{
    // Current is null outside a library's lifetime and set while one exists, for both accessors.
    EXPECT_EQ(Library::Current(), nullptr);
    {
        Library library;
        EXPECT_EQ(Library::Current(), &library);
        EXPECT_EQ(NodeEnvironment::Current(), &library);
    }
    EXPECT_EQ(Library::Current(), nullptr);
    EXPECT_EQ(NodeEnvironment::Current(), nullptr);
}
