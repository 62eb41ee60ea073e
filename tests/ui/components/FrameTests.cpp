/*
 * Checks how a frame lays out, finds, orders and removes its children. Each test shows a 100 x 100
 * host dialog with a record of children inside, then reads each child's visible rect as "left,top
 * widthxheight" through Place and Places, or follows paths, presses and load warnings. The docking
 * cases trace how items take strips from the remaining area in the order they were made, and how
 * borders, spacers, hidden items, no-client frames and a layout asked for during a pass change
 * that.
 */
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/Frame.h"
#include "ui/components/Spacer.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Place(const Component& component)
{
    // Uses the visible rect, so a hidden child reads 0,0 0x0 and a scrolled one only the part that
    // shows.
    const Rect& rect = component.VisibleRect();
    return std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + " " +
           std::to_string(rect.Width()) + "x" + std::to_string(rect.Height());
}

std::vector<std::string> Places(const Frame& frame)
{
    std::vector<std::string> places;
    for (u16 i = 0; i < frame.ChildCount(); ++i)
        places.push_back(Place(*frame.ChildAt(i)));
    return places;
}

class FrameTest : public ::testing::Test
{
protected:
    // A shown 100 x 100 dialog with the record inside, and the dialog.
    Form* Host(const std::string& children)
    {
        return ui.ShowForm(("Host:FlatDialog(0, 0, 100, 100) { " + children + " }").c_str());
    }

    UiHarness ui;
};
} // namespace

TEST_F(FrameTest, DockedItemsTakeStripsInTheOrderTheyWereMade)
{
    struct Case
    {
        const char* what;
        const char* children;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {"top, left, top",
         "A:FlatControl(10, 10, alTop); B:FlatControl(20, 20, alLeft); C:FlatControl(5, 5, alTop);",
         {"0,0 100x10", "0,10 20x90", "20,10 80x5"}},
        {"a spacer between two top items",
         "A:FlatControl(10, 10, alTop); Gap:Space(4, alTop); B:FlatControl(10, 10, alTop);",
         {"0,0 100x10", "0,14 100x10"}},
        {"a spacer without alignment takes nothing",
         "Gap:Space(4); B:FlatControl(10, 10, alTop);",
         {"0,0 100x10"}},
        {"a left spacer", "Gap:Space(4, alLeft); B:FlatControl(10, 10, alLeft);", {"4,0 10x100"}},
        {"client fills what remains, the frame item all of the inside",
         "Whole:FlatControl(alFrame); A:FlatControl(10, 10, alBottom); Rest:FlatControl(alClient);",
         {"0,0 100x100", "0,90 100x10", "0,0 100x90"}},
        {"centred and free items come last, within what remains",
         "Mid:FlatControl(20, 10, alCenter); A:FlatControl(10, 30, alRight); Free:FlatControl(5, 5, 90, 90);",
         {"35,45 20x10", "90,0 10x100", "5,5 85x90"}},
    };
    // In the first case A takes the top 10, B the left 20 of the 90 below it, and C the top 5 of
    // what remains at 20,10 80x5; spacers take room but are no children, so they add no place; Mid
    // centres 20x10 in the 90 x 100 left of A at 35,45, and Free at 5,5 is cut to 85 wide by A's
    // strip at 90.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Form* form = Host(c.children);
        EXPECT_EQ(Places(*form), c.places);
        // Deleting each form keeps the cases from sharing a host.
        delete form;
    }
}

TEST_F(FrameTest, TheBorderAndAlFrame)
{
    Form* form = Host("Panel:FlatFrame(0, 0, 60, 60) { .Border(5); Top:FlatControl(10, 10, alTop); "
                      "All:FlatControl(alFrame); }");
    Frame* panel = static_cast<Frame*>(form->ChildAt(0));
    // A border of 5 leaves 50 x 50 inside the 60 x 60 panel, and alFrame takes all of that inside.
    EXPECT_EQ(Places(*panel), (std::vector<std::string>{"5,5 50x10", "5,5 50x50"}));
    // Left and top margins are 1 and 2, right and bottom 3 and 4: the inside becomes 60 - 1 - 3 =
    // 56 wide and 60 - 2 - 4 = 54 high, and the client area starts below Top at 2 + 10 = 12.
    panel->SetBorder(Margins(Size(1, 2), Size(3, 4)));
    EXPECT_EQ(Places(*panel), (std::vector<std::string>{"1,2 56x10", "1,2 56x54"}));
    EXPECT_EQ(panel->ClientRect().Top(), 12);
}

TEST_F(FrameTest, HidingADockedChildGivesItsStripToTheItemsAfterIt)
{
    Form* form =
        Host("A:FlatControl(10, 10, alTop); B:FlatControl(10, 10, alTop); Free:FlatControl(5, 50, 10, 10);");
    // Hiding A frees its strip, so B moves up to 0; showing A again pushes B back down to 10.
    form->ChildAt(0)->Hide();
    EXPECT_EQ(Place(*form->ChildAt(1)), "0,0 100x10");
    EXPECT_EQ(Place(*form->ChildAt(0)), "0,0 0x0");
    form->ChildAt(2)->Hide();
    EXPECT_EQ(Place(*form->ChildAt(1)), "0,0 100x10") << "hiding a free item changes no sibling";
    form->ChildAt(0)->Show();
    EXPECT_EQ(Place(*form->ChildAt(1)), "0,10 100x10");
}

TEST_F(FrameTest, ANoClientFrameShrinksToItsDockedItems)
{
    Form* form = Host("Bar:FlatFrame(40, 80, alTop) { .NoClient; .Border(2); A:FlatControl(10, 10, alTop); "
                      "B:FlatControl(10, 15, alTop); } Rest:FlatControl(alClient);");
    Frame* bar = static_cast<Frame*>(form->ChildAt(0));
    EXPECT_TRUE(bar->IsNoClient());
    // The no-client bar drops its own height of 80 for its border and items, so Rest fills from 29
    // the remaining 71.
    EXPECT_EQ(bar->Height(), 2 + 10 + 15 + 2);
    EXPECT_EQ(Place(*form->ChildAt(1)), "0,29 100x71");
    // With NoClient turned off the bar keeps its given height.
    Form* plain = Host("Bar:FlatFrame(40, 80, alTop) { .NoClient(false); A:FlatControl(10, 10, alTop); }");
    EXPECT_EQ(plain->ChildAt(0)->Height(), 80);
}

TEST_F(FrameTest, ALayoutAskedForDuringAPassRestartsItOnlyForEarlierItems)
{
    // B grows A whenever B is laid out with a new size: the running pass restarts at A, and the
    // items after it follow A's new height.
    struct Growing : FlatControl
    {
        using FlatControl::FlatControl;
        void OnResize() override
        {
            // The height check makes a second resize leave A alone, so the pass restarts only
            // once.
            if (Component* a = Parent()->FindChild("A"))
                if (a->Height() < 30)
                    a->SetHeight(30);
        }
    };
    Form* form = Host("A:FlatControl(10, 10, alTop);");
    auto* b = new Growing(form, i16(0), i16(0), i16(10), i16(10));
    b->SetName("B");
    b->SetAlign(alTop);
    EXPECT_EQ(Places(*form), (std::vector<std::string>{"0,0 100x30", "0,30 100x10"}));
}

TEST_F(FrameTest, PathsBelowAFrame)
{
    Form* form = Host("Panel:FlatFrame(50, 50) { Inner:FlatFrame(20, 20) { OkButton:FlatControl(5, 5); } "
                      "Core:FlatControl(1, 1); } OkButton:FlatControl(5, 5);");
    ui.MakeForm("Other:FlatDialog(0, 0, 10, 10) { X:FlatControl(1, 1); }");
    Frame* panel = static_cast<Frame*>(form->FindComponent("Panel"));
    Component* deep = form->FindComponent("Panel.Inner.OkButton");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->FindComponent("Form.OkButton"), form->ChildAt(1));
    // An asterisk stands for any one child name, so *.OkButton from Panel and *.*.OkButton from
    // the form reach the same control in Inner.
    EXPECT_EQ(panel->FindComponent("*.OkButton"), deep);
    EXPECT_EQ(form->FindComponent("*.*.OkButton"), deep);
    EXPECT_EQ(panel->FindComponent("Inner"), panel->ChildAt(0));
    EXPECT_EQ(panel->FindComponent("Host"), form) << "a plain name still finds an ancestor";
    EXPECT_EQ(panel->FindComponent("Host.OkButton"), nullptr) << "a dotted path does not climb";
    EXPECT_EQ(panel->FindComponent("Core.X"), nullptr) << "a frame does not hand paths to the Application";
    // From a plain control a Core path does reach the application.
    EXPECT_NE(form->FindComponent("Panel.Core")->FindComponent("Core.Other.X"), nullptr);
    EXPECT_EQ(form->FindChild("OkButton"), form->ChildAt(1));
    // FindChild searches at any depth, and the class filter rejects the FlatControl.
    EXPECT_EQ(panel->FindChild("OkButton"), deep);
    EXPECT_EQ(panel->FindChild("OkButton", "FlatFrame"), nullptr);

    PointerArray<Component> all;
    form->CollectChildren(all, nullptr, true);
    // Five descendants in all: Panel, Inner, the deep OkButton, Core and the form's OkButton; two
    // of them are FlatFrame.
    EXPECT_EQ(all.Count(), 5);
    PointerArray<Component> frames;
    form->CollectChildren(frames, "FlatFrame", true);
    EXPECT_EQ(frames.Count(), 2);
    EXPECT_TRUE(form->Contains(deep));
    EXPECT_FALSE(panel->Contains(form->ChildAt(1)));
}

TEST_F(FrameTest, APressGoesToTheTopmostChildUntilTheStackingChanges)
{
    Form* form = Host("Low:FlatControl(0, 0, 50, 50); High:FlatControl(20, 20, 50, 50);");
    ui.system.Press(30, 30).Lift(30, 30).Wait(300);
    ui.Run();
    EXPECT_EQ(UiLog().at(1), "High.Down");
    // Moving Low past the end makes it the last child, and the press then goes to Low, so the last
    // child is on top.
    form->MoveChild(form->ChildAt(0), form->ChildCount());
    EXPECT_EQ(form->ChildAt(1)->Name(), std::string("Low")) << "the place past the end is the last place";
    UiLog().clear();
    ui.system.Press(30, 30).Lift(30, 30).Wait(300);
    ui.Run();
    EXPECT_EQ(UiLog().at(1), "Low.Down");

    form->PlaceBefore(form->ChildAt(1), form->ChildAt(0));
    EXPECT_EQ(form->ChildAt(0)->Name(), std::string("Low"));
    form->PlaceAfter(form->ChildAt(0), form->ChildAt(1));
    EXPECT_EQ(form->ChildAt(1)->Name(), std::string("Low"));
    form->ChildAt(0)->Hide();
    form->MoveChild(form->ChildAt(0), 1);
    EXPECT_FALSE(form->ChildAt(1)->IsVisible()) << "a hidden child stays hidden when it moves";
}

TEST_F(FrameTest, RemovingTheCapturedChildEndsItsGesture)
{
    Form* form = Host("Target:FlatControl(0, 0, 50, 50);");
    ui.system.Press(10, 10);
    ui.Run();
    ASSERT_EQ(form->Captured(), form->ChildAt(0));
    // Deleting the captured child clears the capture, so the rest of the gesture reaches the host
    // itself.
    delete form->ChildAt(0);
    EXPECT_EQ(form->Captured(), nullptr);
    UiLog().clear();
    ui.system.Move(40, 40).Lift(40, 40);
    ui.Run();
    EXPECT_EQ(UiLog(), (std::vector<std::string>{"Host.Drag", "Host.Move", "Host.Up", "Host.End"}));
}

TEST_F(FrameTest, ChildrenOfAnUnregisteredClassAreSkippedAndNoted)
{
    LoadWarnings warnings;
    ui.App().SetLoadWarnings(&warnings);
    Form* form =
        Host("Known:FlatControl(1, 1); Mystery:Gizmo(1, 1); Panel:FlatFrame(5, 5) { Inner:Widget; }");
    ui.App().SetLoadWarnings(nullptr);
    // Unknown classes are skipped: Host keeps Known and Panel, and the nested Widget is noted with
    // its full path.
    EXPECT_EQ(form->ChildCount(), 2);
    ASSERT_EQ(warnings.Count(), 2);
    EXPECT_STREQ(warnings.Path(0), "Host.Mystery");
    EXPECT_STREQ(warnings.Text(0), "Gizmo");
    EXPECT_STREQ(warnings.Path(1), "Host.Panel.Inner");
    EXPECT_EQ(warnings.Problem(1), LoadProblem::UnknownClass);
}

TEST_F(FrameTest, DeleteChildrenAndScrolling)
{
    Form* form = Host("Panel:FlatFrame(0, 0, 50, 50) { A:FlatControl(10, 10, alTop); Gap:Space(5, alTop); "
                      "B:FlatControl(10, 10, alTop); }");
    Frame* panel = static_cast<Frame*>(form->ChildAt(0));
    // Scrolling by 5 shows A from -5 to 5 as 0,0 50x5, and B, starting at 15 below the 5-high Gap,
    // shows at 10.
    panel->ScrollTo(Point(0, 5));
    EXPECT_EQ(Place(*panel->ChildAt(1)), "0,10 50x10");
    EXPECT_EQ(Place(*panel->ChildAt(0)), "0,0 50x5");
    // Deleting the children also drops the spacers.
    panel->DeleteChildren();
    EXPECT_EQ(panel->ChildCount(), 0);
    EXPECT_EQ(panel->Spacers().Count(), 0);
}
