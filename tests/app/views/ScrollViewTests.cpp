// The scroll view on a screen that owns its bars: what it copies and fills, its scroll areas and
// their 50 ms steps, arrow keys, and tap drags with their 5-pixel threshold.

#include "app/views/ScrollView.h"
#include "media/canvas/BlockCanvas.h"
#include "tests/app/support/ViewFixture.h"
#include "tests/ui/support/CountingAction.h"
#include "ui/actions/Event.h"
#include "ui/controls/ScrollBar.h"
#include "ui/events/StylusEvent.h"

#include <gtest/gtest.h>

namespace
{
CountingAction& Count(ScrollView& view, const char* eventName)
{
    auto* counter = new CountingAction();
    view.AddAction(counter);
    view.FindEvent(eventName)->Connect(counter);
    return *counter;
}
} // namespace

// The visible part of the surface is copied at the origin; where the picture ends the view is black.
TEST(ScrollViewTest, ARepaintCopiesTheSurfaceAtTheOriginAndFillsTheRestBlack)
{
    ViewFixture fixture;
    fixture.settings.SetBoolean("ShowScrollAreas", false);
    PatternView* view = fixture.ShowPattern(200, 600);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Width(), 240);
    ASSERT_EQ(view->Height(), 320);
    ASSERT_EQ(view->redrawn.size(), 1u) << "one draw of the whole picture";
    EXPECT_TRUE(view->IsDrawn());
    view->SetScrollBars(50, 70);
    fixture.ui.Update();
    EXPECT_EQ(view->ScrollOrigin().x, 0) << "a narrow picture does not scroll across";
    EXPECT_EQ(view->ScrollOrigin().y, 70);
    EXPECT_EQ(fixture.Pixel(10, 5), PatternView::PatternPixel(10, 75));
    EXPECT_EQ(fixture.Pixel(199, 319), PatternView::PatternPixel(199, 389));
    EXPECT_TRUE(fixture.ui.screen.IsFilled(Rect(200, 0, 40, 320), 0));
    EXPECT_EQ(view->redrawn.size(), 1u) << "scrolling copies, it does not draw the picture";

    // A redraw of a part draws that part only, fires "Update" and repaints it.
    CountingAction& updates = Count(*view, "Update");
    view->RedrawArea(Rect(10, 100, 5, 6));
    ASSERT_EQ(view->redrawn.size(), 2u);
    EXPECT_TRUE(view->redrawn.back().Equals(Rect(10, 100, 5, 6)));
    EXPECT_EQ(updates.count, 1);

    // Unloaded, nothing is drawn any more and the view is black.
    view->Unload();
    view->RedrawAll();
    EXPECT_EQ(view->redrawn.size(), 2u);
    EXPECT_FALSE(view->IsDrawn());
    EXPECT_FALSE(view->Surface().HasPixels());
    view->Invalidate();
    fixture.ui.Update();
    EXPECT_TRUE(fixture.ui.screen.IsFilled(Rect(0, 0, 240, 320), 0));
}

// A press in a strip where the picture goes on starts scrolling that way: the bar steps every 50 ms
// and the screen's "Scroll" fires once a step; at the end the strip switches itself off.
TEST(ScrollViewTest, ScrollAreasScrollByOneStepEvery50MsUntilTheEnd)
{
    struct Case
    {
        const char* what;
        Point origin;
        Point press;
        bool up, down, left, right;
    };
    const Case cases[] = {
        {"top-left corner at the origin", {0, 0}, {5, 5}, false, false, false, false},
        {"bottom strip", {0, 0}, {120, 312}, false, true, false, false},
        {"right strip", {0, 0}, {234, 160}, false, false, false, true},
        {"bottom-right corner", {0, 0}, {234, 312}, false, true, false, true},
        {"top-left corner scrolled", {100, 100}, {5, 5}, true, false, true, false},
        {"the middle", {100, 100}, {120, 160}, false, false, false, false},
        {"inside the strip's depth only", {100, 100}, {16, 16}, false, false, false, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        ViewFixture fixture;
        PatternView* view = fixture.ShowPattern(600, 800);
        ASSERT_NE(view, nullptr);
        view->SetScrollBars(test.origin.x, test.origin.y);
        StylusEvent press(test.press);
        const bool scrolls = test.up || test.down || test.left || test.right;
        EXPECT_EQ(view->StylusDown(press), scrolls);
        EXPECT_EQ(view->ScrollsUp(), test.up);
        EXPECT_EQ(view->ScrollsDown(), test.down);
        EXPECT_EQ(view->ScrollsLeft(), test.left);
        EXPECT_EQ(view->ScrollsRight(), test.right);
        EXPECT_EQ(view->IsScrolling(), scrolls);
        StylusEvent lift(test.press);
        EXPECT_TRUE(view->StylusUp(lift)) << "tap drag is off: the release is taken";
        EXPECT_FALSE(view->IsScrolling());
    }

    ViewFixture fixture;
    PatternView* view = fixture.ShowPattern(600, 340);
    ASSERT_NE(view, nullptr);
    CountingAction& scrolls = Count(*view, "Scroll");
    fixture.ui.system.Press(120, 312).Wait(120);
    fixture.Run();
    EXPECT_EQ(view->ScrollOrigin().y, 16) << "two steps of 8 in 120 ms";
    EXPECT_EQ(scrolls.count, 2);
    fixture.ui.system.Wait(200);
    fixture.Run();
    EXPECT_EQ(view->ScrollOrigin().y, 20) << "the end: 340 - 320";
    EXPECT_EQ(scrolls.count, 3);
    EXPECT_FALSE(view->ScrollsDown()) << "the strip switched itself off";
    fixture.ui.system.Lift(120, 312).Wait(20);
    fixture.Run();
    EXPECT_FALSE(view->IsScrolling());
}

// Without scroll areas a press at the edge is an ordinary press; a picture narrower than the view
// has no side strips.
TEST(ScrollViewTest, StripsExistOnlyWhereThePictureGoesOnAndWhileShown)
{
    {
        ViewFixture fixture;
        fixture.settings.SetBoolean("ShowScrollAreas", false);
        PatternView* view = fixture.ShowPattern(600, 800);
        ASSERT_NE(view, nullptr);
        StylusEvent edge(Point(120, 312));
        EXPECT_FALSE(view->StylusDown(edge));
        EXPECT_FALSE(view->IsScrolling());
    }
    ViewFixture narrow;
    PatternView* small = narrow.ShowPattern(100, 800);
    ASSERT_NE(small, nullptr);
    StylusEvent right(Point(234, 160));
    EXPECT_FALSE(small->StylusDown(right));
    EXPECT_FALSE(small->ScrollsRight());
}

// Arrow keys scroll while held; releasing one stops the scrolling even while another is held.
TEST(ScrollViewTest, ReleasingOneArrowStopsAll)
{
    ViewFixture fixture;
    PatternView* view = fixture.ShowPattern(600, 800);
    ASSERT_NE(view, nullptr);
    fixture.ui.system.KeyDown(40).KeyDown(39).Wait(120);
    fixture.Run();
    EXPECT_EQ(view->ScrollOrigin().y, 16);
    EXPECT_EQ(view->ScrollOrigin().x, 16);
    fixture.ui.system.KeyUp(39).Wait(200);
    fixture.Run();
    EXPECT_FALSE(view->IsScrolling());
    EXPECT_EQ(view->ScrollOrigin().y, 16) << "the held down arrow no longer scrolls";
    EXPECT_EQ(view->ScrollOrigin().x, 16);
}

// With tap drag a stroke within 5 pixels (Manhattan) of its press is a tap; past them it drags
// from where it left the diamond, merging both bars' moves into one "Scroll", and its release is
// swallowed.
TEST(ScrollViewTest, TapDragStartsPastFivePixelsWithoutAJump)
{
    ViewFixture fixture;
    fixture.settings.SetBoolean("AllowTapDrag", true);
    PatternView* view = fixture.ShowPattern(600, 800);
    ASSERT_NE(view, nullptr);
    view->SetScrollBars(100, 100);
    CountingAction& scrolls = Count(*view, "Scroll");
    StylusEvent press(Point(120, 160));
    EXPECT_TRUE(view->StylusDown(press)) << "the press is kept for a drag";
    StylusEvent within(Point(123, 162));
    EXPECT_TRUE(view->StylusMove(within));
    EXPECT_FALSE(view->IsDragged());
    StylusEvent past(Point(124, 162));
    EXPECT_TRUE(view->StylusMove(past));
    EXPECT_TRUE(view->IsDragged());
    EXPECT_EQ(view->ScrollOrigin().x, 100) << "no jump where the drag starts";
    EXPECT_EQ(scrolls.count, 0);
    StylusEvent drag(Point(104, 132));
    EXPECT_TRUE(view->StylusMove(drag));
    EXPECT_EQ(view->ScrollOrigin().x, 120);
    EXPECT_EQ(view->ScrollOrigin().y, 130);
    EXPECT_EQ(scrolls.count, 1) << "both bars, one notification";
    StylusEvent lift(Point(104, 132));
    EXPECT_TRUE(view->StylusUp(lift)) << "the release of a drag is swallowed";
    EXPECT_FALSE(view->IsDragged());

    // A tap: the release is left to the derived view.
    StylusEvent tap(Point(50, 50));
    EXPECT_TRUE(view->StylusDown(tap));
    EXPECT_FALSE(view->StylusUp(tap));
}

// Centring puts the point in the middle, within the bars' range.
TEST(ScrollViewTest, CenterOnClampsToThePicture)
{
    ViewFixture fixture;
    PatternView* view = fixture.ShowPattern(600, 800);
    ASSERT_NE(view, nullptr);
    view->CenterOn(Point(300, 400));
    EXPECT_EQ(view->ScrollOrigin().x, 180);
    EXPECT_EQ(view->ScrollOrigin().y, 240);
    view->CenterOn(Point(10, 790));
    EXPECT_EQ(view->ScrollOrigin().x, 0);
    EXPECT_EQ(view->ScrollOrigin().y, 480);
}
