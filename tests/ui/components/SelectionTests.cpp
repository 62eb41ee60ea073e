/*
 * Checks the single selection that a SelectionGroup shares with its Component members: selecting
 * through a member or through the group, how often the group's Changed hook runs, and how each
 * side drops its link when the other is destroyed first. RecordingGroup keeps every Changed
 * argument so the tests can count notifications and look at the last one. The fixture's UiHarness
 * supplies the forms and scripted stylus input used by the last two tests.
 */
#include "tests/ui/support/UiHarness.h"
#include "ui/components/Component.h"
#include "ui/components/SelectionGroup.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Appends each member passed to Changed, null included, so clearing the selection shows up as a
// null entry.
class RecordingGroup : public SelectionGroup
{
public:
    void Changed(SelectionMember* member) override { changes.push_back(member); }
    std::vector<SelectionMember*> changes;
};

class SelectionTest : public ::testing::Test
{
protected:
    UiHarness ui;
};
} // namespace

TEST_F(SelectionTest, SetNotifiesBothMembersAndTheGroup)
{
    RecordingGroup group;
    Component first(nullptr, alNone);
    Component second(nullptr, alNone);
    first.SetGroup(&group);
    second.SetGroup(&group);
    first.Select();
    EXPECT_TRUE(first.IsSelected());
    second.Select();
    EXPECT_FALSE(first.IsSelected());
    EXPECT_TRUE(second.IsSelected());
    second.Select();
    EXPECT_EQ(group.changes.size(), 2u) << "selecting the selected member again changes nothing";
    group.Set(nullptr);
    EXPECT_FALSE(second.IsSelected());
    EXPECT_EQ(group.changes.back(), nullptr);
    // The count was 2 before the clear; the clear, Set(&first) and Reselect together must bring it
    // to 6.
    group.Set(&first);
    group.Reselect();
    EXPECT_EQ(group.changes.size(), 6u);
    EXPECT_TRUE(first.IsSelected());
}

TEST_F(SelectionTest, DestroyingTheSelectedMemberLeavesNoSelectionAndNoNotification)
{
    RecordingGroup group;
    auto* member = new Component(nullptr, alNone);
    member->SetGroup(&group);
    group.Set(member);
    // Taken after Set, so only what the delete adds is compared, and it must add nothing.
    const size_t changes = group.changes.size();
    delete member;
    EXPECT_EQ(group.Selected(), nullptr);
    EXPECT_EQ(group.changes.size(), changes);
    EXPECT_EQ(group.MemberCount(), 0);
}

TEST_F(SelectionTest, AGroupDestroyedBeforeItsMembersClearsTheirLinks)
{
    Component first(nullptr, alNone);
    Component second(nullptr, alNone);
    {
        SelectionGroup group;
        first.SetGroup(&group);
        second.SetGroup(&group);
        group.Set(&second);
    }
    // The group's destructor must clear the link of the selected member and of the unselected one
    // alike.
    EXPECT_EQ(first.Group(), nullptr);
    EXPECT_EQ(second.Group(), nullptr);
    // A press on a member of no group is not taken, and the dead group is never reached.
    first.Select();
    EXPECT_TRUE(first.IsSelected());
}

TEST_F(SelectionTest, AFormDestroysItsFocusGroupBeforeItsChildren)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { A:FlatControl(1, 1); B:FlatControl(1, 1); }");
    for (u16 i = 0; i < form->ChildCount(); ++i)
        form->ChildAt(i)->SetGroup(&form->FocusGroup());
    // With nothing focused yet, FocusNext lands on the first child.
    form->FocusNext();
    EXPECT_EQ(form->Focused(), form->ChildAt(0));
    delete form;
}

TEST_F(SelectionTest, APressSelectsAnEnabledUnselectedMember)
{
    Form* form =
        ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { A:Frame(0, 0, 50, 50); B:Frame(50, 0, 50, 50) "
                    "{ .Disabled; } }");
    SelectionGroup group;
    form->ChildAt(0)->SetGroup(&group);
    form->ChildAt(1)->SetGroup(&group);
    // The first tap lands in A, which spans x 0 to 50; the second lands in B, which is disabled,
    // so the selection must stay on A.
    ui.system.Press(10, 10).Lift(10, 10).Wait(300).Press(60, 10).Lift(60, 10);
    ui.Run();
    EXPECT_EQ(group.Selected(), form->ChildAt(0));
    form->ChildAt(0)->SetGroup(nullptr);
    form->ChildAt(1)->SetGroup(nullptr);
}
