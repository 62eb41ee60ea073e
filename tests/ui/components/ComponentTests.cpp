/*
 * Checks how components are made from text records and how they behave once made: header values
 * and properties set geometry, alignment and fields, captions change only for new text, events and
 * actions resolve by path, includes and templates expand, and repaints, hiding, scrolling and
 * event cycles stay bounded. Control wraps a record in a 200 x 200 host dialog and returns the
 * control it made. Geometry renders position, size and alignment as one string, so each case
 * compares a single line.
 */
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Ratio.h"
#include "tests/ui/support/CountingAction.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/Frame.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Reads the stored top-left, width and height rather than the visible rect, so a hidden component
// still shows its stored size; the alignment prints as its integer value.
std::string Geometry(const Component& component)
{
    return std::to_string(component.TopLeft().x) + "," + std::to_string(component.TopLeft().y) + " " +
           std::to_string(component.Width()) + "x" + std::to_string(component.Height()) + " align " +
           std::to_string(int(component.Align()));
}

// Counts CaptionChanged.
class Captioned : public Component
{
public:
    // With no parent and no alignment it can be tested alone, without a form.
    Captioned() : Component(nullptr, alNone) {}
    void CaptionChanged() override { ++changes; }
    int changes = 0;
};

class ComponentTest : public ::testing::Test
{
protected:
    // A dialog holding the control record, and the control it made.
    Component* Control(const std::string& record)
    {
        // A record that makes no form gives null instead of a child.
        Form* form = ui.MakeForm(("Host:FlatDialog(0, 0, 200, 200) { " + record + " }").c_str());
        return form ? form->ChildAt(0) : nullptr;
    }

    UiHarness ui;
};
} // namespace

TEST_F(ComponentTest, HeaderValuesGiveGeometryAndAlignment)
{
    struct Case
    {
        const char* record;
        const char* geometry;
    };
    // As laid out in the host's 200 x 200.
    const Case cases[] = {
        {"C:FlatControl;", "0,0 200x200 align 2"},
        {"C:FlatControl(alBogus);", "0,0 0x0 align 0"},
        {"C:FlatControl(alRight);", "200,0 0x200 align 7"},
        {"C:FlatControl(10, 20);", "0,0 10x20 align 0"},
        {"C:FlatControl(10, 20, alTop);", "0,0 200x20 align 4"},
        {"C:FlatControl(1, 2, 30, 40);", "1,2 30x40 align 0"},
        {"C:FlatControl(1, 2, 30, 40, alTop);", "1,2 30x40 align 0"},
    };
    // With no header the control fills the host at align 2; two values give a size and a third an
    // alignment, so alTop keeps height 20 and stretches to width 200, while alRight with no size
    // sits at x 200 with width 0; four values place it freely and a fifth is passed over; an
    // unknown alignment name leaves 0x0.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        Component* control = Control(c.record);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Geometry(*control), c.geometry);
    }
    // Geometry values are scaled by the design ratio.
    ASSERT_TRUE(Library::Current()->SetScale(Ratio(50, 100)));
    Component* halved = Control("C:FlatControl(10, 20, 30, 40);");
    EXPECT_EQ(Geometry(*halved), "5,10 15x20 align 0");
}

TEST_F(ComponentTest, PropertiesSetTheirFieldsDirectly)
{
    // One value to Extent sets both sides, so 10 gives 10x10, and the properties override the
    // header's 1,1 5x5.
    Component* control = Control("C:FlatControl(1, 1, 5, 5) { .TopLeft(7, 8); .Extent(10); .Disabled(false); "
                                 ".Caption(\"Hello\"); }");
    EXPECT_EQ(Geometry(*control), "7,8 10x10 align 0");
    EXPECT_FALSE(control->IsEnabled()) << "Disabled disables whatever its value";
    EXPECT_STREQ(control->GetCaption(), "Hello");

    // A Caption with no text leaves the caption null, Class replaces the class name, an unknown
    // property is passed over, and the alignment is stored even though the control is hidden.
    Component* other = Control("C:FlatControl { .Left(3); .Top(4); .Width(5); .Height(6); .Hidden; .Caption; "
                               ".Class(Fancy); .Unknown(1); .Align(alBottom); }");
    EXPECT_EQ(Geometry(*other), "3,4 5x6 align 5") << "a hidden component is not laid out";
    EXPECT_FALSE(other->IsVisible());
    EXPECT_EQ(other->GetCaption(), nullptr);
    EXPECT_STREQ(other->ClassName(), "Fancy");
    EXPECT_TRUE(other->IsClass("Fancy"));
}

TEST_F(ComponentTest, CaptionsChangeOnlyForANewText)
{
    Captioned component;
    // Two arrays with equal text at different addresses: SetCaption compares the text,
    // ForceCaption does not.
    char first[] = "Text";
    char second[] = "Text";
    component.SetCaption(first);
    EXPECT_EQ(component.changes, 1);
    component.SetCaption(second);
    EXPECT_EQ(component.changes, 1) << "an equal text at another address";
    component.ForceCaption(second);
    EXPECT_EQ(component.changes, 2);
    // The caption points at the array that was given, not at a copy.
    EXPECT_EQ(component.GetCaption(), second);
}

TEST_F(ComponentTest, OnlyEventsThatExistAreFired)
{
    // A bare component has no events: firing reports false, and lookups of unknown names or null
    // give null, except that a null event name gives the default event.
    Component component(nullptr, alNone);
    EXPECT_FALSE(component.FireEvent("Resize"));
    EXPECT_EQ(component.EventCount(), 0);
    EXPECT_FALSE(component.FireDefault(nullptr));
    EXPECT_EQ(component.FindEvent("Nonsense"), nullptr);
    EXPECT_EQ(component.FindAction("Nonsense"), nullptr);
    EXPECT_EQ(component.FindAction(nullptr), nullptr);
    EXPECT_EQ(component.FindEvent(nullptr), component.DefaultEvent());
    EXPECT_EQ(component.FindEvent("Resize"), component.FindEvent("Resize")) << "built-ins are made once";
}

TEST_F(ComponentTest, SetBoundsFiresResizeOnceAndNothingWhenUnchanged)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 200, 200) { C:FlatControl(10, 10, 20, 20); }");
    Component* control = form->ChildAt(0);
    CountingAction counter;
    control->Connect("Resize", &counter);
    // Update settles the paints queued by showing, so the counts below start from zero.
    ui.Update();
    // Equal bounds fire no Resize and queue no repaint.
    control->SetBounds(Point(10, 10), Size(20, 20));
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(form->PendingPaintCount(), 0);
    control->SetBounds(Point(10, 10), Size(30, 20));
    EXPECT_EQ(counter.count, 1);
    EXPECT_NE(form->PendingPaintCount(), 0);
    // The clamped size still counts as a change and fires Resize a second time.
    control->SetBounds(Point(0, 0), Size(-1, 5));
    EXPECT_EQ(Geometry(*control), "0,0 0x0 align 0") << "a negative size becomes 0 x 0";
    EXPECT_EQ(counter.count, 2);
}

TEST_F(ComponentTest, ConnectResolvesOnceWhenRead)
{
    LoadWarnings warnings;
    ui.App().SetLoadWarnings(&warnings);
    // Each Connect resolves its path once, when its record is read: Early's target Late does not
    // exist yet, so nothing binds and a warning is noted, while Late finds Early; one argument
    // attaches to the default event, two name the event and then the action; the three-argument
    // Connect is neither bound nor noted, while the unknown source Nowhere.Event is.
    Form* form =
        ui.MakeForm("Host:FlatDialog(0, 0, 200, 200) {"
                    "  Early:FlatControl(1, 1) { .Connect(Frame.Late.Hide); }"
                    "  Late:FlatControl(1, 1) { .Connect(Frame.Early.Hide); .Connect(Show, Form.Close); }"
                    "  Odd:FlatControl(1, 1) { .Connect(a, b, c); .Connect(Nowhere.Event, Show); }"
                    "}");
    // The warnings object lives on this stack frame, so it is detached before the test ends.
    ui.App().SetLoadWarnings(nullptr);
    Component* early = form->FindComponent("Early");
    Component* late = form->FindComponent("Late");
    EXPECT_EQ(early->DefaultEvent()->ConnectionCount(), 0) << "a sibling read after it is not there yet";
    ASSERT_EQ(late->DefaultEvent()->ConnectionCount(), 1);
    EXPECT_EQ(late->DefaultEvent()->ConnectionAt(0), early->FindAction("Hide"));
    EXPECT_EQ(late->FindEvent("Show")->ConnectionAt(0), form->FindAction("Close"));

    ASSERT_EQ(warnings.Count(), 2);
    EXPECT_STREQ(warnings.Path(0), "Host.Early");
    EXPECT_STREQ(warnings.Text(0), "Frame.Late.Hide");
    EXPECT_STREQ(warnings.Text(1), "Nowhere.Event");
    // Describe joins the path and the text into one line with a fixed wording.
    char line[100];
    warnings.Describe(0, line, sizeof line);
    EXPECT_STREQ(line, "Host.Early: Connect \"Frame.Late.Hide\" resolves to nothing");
}

TEST_F(ComponentTest, IncludesLoadRecordsAndTemplates)
{
    // Loads three library records: a plain one, a template whose parameters Color and Where are
    // filled by arguments, and one that includes itself.
    ui.Load("Shared { .Caption(\"From shared\"); Inner:FlatControl(3, 3); }"
            "Swatch(Color, Where) { .Caption(Color); Where:FlatControl(2, 2) { .Caption(Color); } }"
            "Loop { Include(Loop); .Width(7); }");
    // Include(Name) copies a record's properties and children in, Include:Name(args) fills a
    // template and passes over a surplus argument, and includes of missing records add nothing.
    Form* form = ui.MakeForm("Host:FlatDialog(0, 0, 100, 100) {"
                             "  A:FlatFrame(50, 50) { Include(Shared); }"
                             "  B:FlatFrame(50, 50) { Include:Swatch(Red, Spot, Surplus); }"
                             "  C:FlatFrame(50, 50) { Include(Missing); Include:Missing(x); Include(Loop); }"
                             "}");
    Component* a = form->FindComponent("A");
    EXPECT_STREQ(a->GetCaption(), "From shared");
    EXPECT_NE(form->FindComponent("A.Inner"), nullptr);
    Component* b = form->FindComponent("B");
    EXPECT_STREQ(b->GetCaption(), "Red");
    ASSERT_NE(form->FindComponent("B.Spot"), nullptr);
    EXPECT_STREQ(form->FindComponent("B.Spot")->GetCaption(), "Red");
    // The template itself is unchanged.
    const Node* swatch = Library::Current()->FindNodeOrNull("Swatch");
    // Substitution works on a copy, so the stored template still reads Color.
    EXPECT_STREQ(swatch->FindProperty("Caption")->GetText(0), "Color");
    // A record that includes itself stops after a few rounds.
    EXPECT_EQ(form->FindComponent("C")->Width(), 7);
}

TEST_F(ComponentTest, PathsFromAComponent)
{
    ui.MakeForm("Other:FlatDialog(0, 0, 10, 10) { Deep:FlatFrame(5, 5) { Target:FlatControl(1, 1); } }");
    Form* form = ui.MakeForm("Main:FlatDialog(0, 0, 100, 100) {"
                             "  Panel:FlatFrame(50, 50) { Leaf:FlatControl(5, 5); }"
                             "  OkButton:FlatControl(5, 5);"
                             "}");
    Component* leaf = form->FindComponent("Panel.Leaf");
    Component* panel = form->FindComponent("Panel");
    Component* ok = form->FindComponent("OkButton");
    ASSERT_NE(leaf, nullptr);
    struct Case
    {
        const char* path;
        Component* expected;
    };
    const Case cases[] = {
        {"Frame", panel},
        {"Form", form},
        {"Self", leaf},
        {"Panel", panel},
        {"Main", form},
        {"OkButton", nullptr},
        {"Form.OkButton", ok},
        {"Frame.Frame.OkButton", ok},
        {"Panel.Leaf", leaf},
        {"Main.Panel", panel},
        {"Core.Other.Deep.Target", Application::Current()->FindByPath("Other.Deep.Target")},
        {"Core.Other", Application::Current()->FindForm("Other")},
        {"Core.Nobody.Deep", nullptr},
        {"Nobody.Leaf", nullptr},
        {nullptr, nullptr},
    };
    // From Leaf, Frame and Form name the enclosing frame and form and Self the leaf; a plain name
    // finds an ancestor but not the sibling OkButton; Frame.Frame climbs twice to the form; a Core
    // path goes through the application to any form; null finds nothing.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path ? c.path : "null");
        EXPECT_EQ(leaf->FindComponent(c.path), c.expected);
    }
    EXPECT_NE(leaf->FindComponent("Core.Other.Deep.Target"), nullptr);
    // FindAncestor counts the component itself, so Leaf finds leaf.
    EXPECT_EQ(leaf->FindAncestor("Main"), form);
    EXPECT_EQ(leaf->FindAncestor("Leaf"), leaf);
    // Action and event lookups follow the same paths as component lookups.
    EXPECT_EQ(leaf->FindAction("Form.Close"), form->FindAction("Close"));
    EXPECT_EQ(leaf->FindEvent("Frame.Scroll"), panel->FindEvent("Scroll"));
}

TEST_F(ComponentTest, BuiltInActionsCallTheVirtualOperations)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { C:FlatControl(10, 10, 20, 20); }");
    Component* control = form->ChildAt(0);
    control->FindAction("Hide")->ExecuteNoArg();
    EXPECT_FALSE(control->IsVisible());
    control->FindAction("Show")->ExecuteNoArg();
    EXPECT_TRUE(control->IsVisible());
    // Update clears the paints queued by Show, so the single Invalidate can be counted.
    ui.Update();
    control->FindAction("Invalidate")->ExecuteNoArg();
    EXPECT_EQ(form->PendingPaintCount(), 1);
    // Refresh paints at once and leaves no pending paint behind.
    const u32 before = static_cast<FlatControl*>(control)->paints;
    control->FindAction("Refresh")->ExecuteNoArg();
    EXPECT_EQ(static_cast<FlatControl*>(control)->paints, before + 1);
    EXPECT_EQ(form->PendingPaintCount(), 0);
}

TEST_F(ComponentTest, ARepaintIsRecordedWhereTheAreaCanBeRepaintedAlone)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) {"
                             "  Panel:FlatFrame(0, 0, 80, 80) {"
                             "    Alone:FlatControl(0, 0, 10, 10);"
                             "    Under:FlatControl(20, 20, 20, 20);"
                             "    Over:FlatControl(30, 30, 20, 20);"
                             "    Clear:FlatControl(60, 0, 10, 10) { .Transparent; }"
                             "  }"
                             "}");
    auto paints = [&](const char* path)
    { return static_cast<FlatControl*>(form->FindComponent(path))->paints; };
    struct Case
    {
        const char* invalidated;
        u32 panelPaints;
    };
    // An overlapped or transparent component hands the area to its frame, which repaints it with
    // all its children; one that shows alone repaints by itself.
    const Case cases[] = {{"Panel.Alone", 0}, {"Panel.Under", 1}, {"Panel.Over", 1}, {"Panel.Clear", 1}};
    // Under spans 20 to 40 and Over 30 to 50, so each overlaps the other and its repaint goes
    // through Panel; Clear is transparent; Alone overlaps nothing and paints by itself.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.invalidated);
        const u32 panelBefore = static_cast<FlatFrame*>(form->FindComponent("Panel"))->paints;
        const u32 before = paints(c.invalidated);
        form->FindComponent(c.invalidated)->Invalidate();
        ui.Update();
        EXPECT_EQ(static_cast<FlatFrame*>(form->FindComponent("Panel"))->paints - panelBefore, c.panelPaints);
        EXPECT_EQ(paints(c.invalidated), before + 1);
    }
}

TEST_F(ComponentTest, AHiddenComponentKeepsItsSizeAndTakesNoPress)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { Back:FlatControl(0, 0, 50, 50); "
                             "Front:FlatControl(0, 0, 50, 50) { .Hidden; } }");
    Component* front = form->FindComponent("Front");
    EXPECT_EQ(front->Width(), 50);
    // The hidden control keeps width 50 but has an empty visible rect, so its invalidation queues
    // nothing.
    EXPECT_TRUE(front->VisibleRect().IsEmpty());
    front->InvalidateRect(Rect(10, 10));
    EXPECT_EQ(form->PendingPaintCount(), 0);
    ui.system.Press(10, 10).Lift(10, 10);
    ui.Run();
    // The press at 10,10 falls inside both controls; the hidden Front takes none of it, so Back
    // logs Down.
    EXPECT_EQ(UiLog().at(1), "Back.Down");
}

TEST_F(ComponentTest, ScrollIntoViewScrollsTheFrameJustEnough)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { Panel:FlatFrame(0, 0, 50, 50) {"
                             " .Border(2); A:FlatControl(10, 40, alTop); B:FlatControl(10, 40, alTop); } }");
    Frame* panel = static_cast<Frame*>(form->FindComponent("Panel"));
    Component* below = form->FindComponent("Panel.B");
    EXPECT_EQ(below->VisibleRect().Height(), 8);
    below->ScrollIntoView();
    EXPECT_EQ(panel->ScrollOffset().x, 0);
    EXPECT_EQ(panel->ScrollOffset().y, 34);
    EXPECT_EQ(below->VisibleRect().Height(), 40);
    form->FindComponent("Panel.A")->ScrollIntoView();
    // At offset 34 the top of A lies above the view, so scrolling it into view returns the offset
    // to 0.
    EXPECT_EQ(panel->ScrollOffset().y, 0);
}

TEST_F(ComponentTest, EventsConnectedInACycleStopAfterADeepNesting)
{
    Form* form = ui.ShowForm("Host:FlatDialog(0, 0, 100, 100) { Flip:FlatControl(1, 1, 5, 5) { "
                             ".Connect(Show, Hide); .Connect(Hide, Show); } }");
    Component* flip = form->FindComponent("Flip");
    // Show and Hide are connected to each other, so each call starts a chain; the nesting limit
    // ends it with no call left queued.
    flip->Hide();
    EXPECT_EQ(ui.App().PendingCallCount(), 0);
    flip->Show();
    EXPECT_EQ(ui.App().PendingCallCount(), 0);
}
