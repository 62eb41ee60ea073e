/*
 * Checks how a ScrollFrame and the ScrollBar it names keep each other in step: the range in scroll
 * units, scrolling from either side, re-clamping after rows hide, silent syncing on
 * ScrollIntoView, borders, sideways frames and deletion in either order. Make builds each box and
 * sets box, bar, list and fired, so it must run before a test touches them, and a test that calls
 * it again deletes the previous box first.
 */
#include "tests/ui/controls/ControlFixture.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A column of `count` rows `height` high docked alTop (or a row of them `height` wide docked
// alLeft), named R0, R1, ...
std::string FrameRows(int count, int height, const char* align = "alTop")
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        // The width comes first in a header, so alLeft gives "30, 0" while alTop gives "0, 20";
        // FrameRows(2, 20) yields "R0: FlatControl(0, 20, alTop);" and the same for R1.
        const std::string size = std::string(align) == "alLeft"
                                     ? std::to_string(height) + ", 0"
                                     : std::string("0, ").append(std::to_string(height));
        text.append("R").append(std::to_string(i)).append(": FlatControl(").append(size);
        text.append(", ").append(align).append(");\n");
    }
    return text;
}

// A box 110 x 100 with a bar of thickness 10 docked right and a scroll frame filling the rest
// (100 x 100), which names the bar.
class ScrollFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A bar thickness of 10 takes 10 of the box's 110 pixels, leaving the list 100 x 100.
        kit.AddStyle(ui, "Frames: Style { ScrollBar { .Size(10); } }");
        screen = ui.ShowForm("Host: FlatScreen { .Style(Frames); .Color(0, 0, 0); }");
    }

    ScrollFrame* Make(const std::string& frameBody, const char* frameHeader = "")
    {
        // frameHeader goes straight after "ScrollFrame", ahead of the body, and the frame reaches
        // the bar through the path Frame.Bar.
        const std::string text =
            "Box: FlatFrame(0, 0, 110, 100) { Bar: ScrollBar(alRight); List: ScrollFrame" +
            std::string(frameHeader) + " { .ScrollBar(Frame.Bar); " + frameBody + " } }";
        box = dynamic_cast<Frame*>(ui.App().CreateControl(screen, *ui.Load(text.c_str())));
        EXPECT_NE(box, nullptr);
        if (!box)
            return nullptr;
        bar = dynamic_cast<ScrollBar*>(box->FindChild("Bar"));
        list = dynamic_cast<ScrollFrame*>(box->FindChild("List"));
        EXPECT_NE(bar, nullptr);
        EXPECT_NE(list, nullptr);
        // Counts each firing of the bar's default event, which lets tests tell announced position
        // changes from silent ones.
        fired = new CountingAction();
        if (bar)
            bar->ConnectDefault(bar->AddAction(fired));
        // Lays the box out so the rows and the list have their sizes before a test reads the bar's
        // range.
        ui.Update();
        return list;
    }

    // Only the vertical offset; the sideways test reads ScrollOffset().x itself.
    i16 Scrolled() const { return list->ScrollOffset().y; }

    UiHarness ui;
    StyleKit kit;
    Form* screen = nullptr;
    Frame* box = nullptr;
    ScrollBar* bar = nullptr;
    ScrollFrame* list = nullptr;
    CountingAction* fired = nullptr;
};
} // namespace

TEST_F(ScrollFrameTest, TheRangeCountsTheColumnInScrollUnits)
{
    struct Case
    {
        const char* body;
        i16 maximum, page;
    };
    // Ten rows of 20 in 100 pixels; spacers docked alTop count, other docks do not; a unit of 0 or
    // below counts as 1.
    const std::string ten = FrameRows(10, 20);
    // 4 x 20 + 30 = 110; the alBottom spacer adds nothing.
    const std::string spaced = FrameRows(4, 20) + "Space(30, alTop); Space(50, alBottom);";
    // Only the four alTop rows count (4 x 30 = 120); the left, bottom, client and free controls
    // are left out.
    const std::string others = FrameRows(4, 30) +
                               "Side: FlatControl(50, 50, alLeft); Bottom: FlatControl(0, 50, alBottom);"
                               "Rest: FlatControl(0, 0, alClient); Free: FlatControl(0, 0, 10, 500);";
    // The middle column is the frame header, empty in every case.
    const std::string cases[][3] = {{ten, "", "200 100"},
                                    {ten + ".Step(20);", "", "10 5"},
                                    {ten + ".Step(30);", "", "7 3"},
                                    {ten + ".Step(0);", "", "200 100"},
                                    {ten + ".Step(-5);", "", "200 100"},
                                    {spaced, "", "110 100"},
                                    {others, "", "120 100"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[0]);
        ASSERT_NE(Make(c[0], c[1].c_str()), nullptr);
        EXPECT_EQ(list->GetOrientation(), ScrollFrame::stVertical);
        EXPECT_GE(list->ScrollUnit(), 1);
        EXPECT_EQ(std::to_string(bar->Maximum()) + " " + std::to_string(bar->PageSize()), c[2]);
        delete box;
    }
}

TEST_F(ScrollFrameTest, TheBarScrollsTheFrameByItsUnitAndTheCycleEnds)
{
    ASSERT_NE(Make(FrameRows(10, 20) + ".Step(20);"), nullptr);
    // Position 3 at unit 20 scrolls 60 pixels, bringing R3 (at 60) to the top.
    bar->SetPosition(3);
    EXPECT_EQ(Scrolled(), 60);
    EXPECT_EQ(fired->count, 1);
    EXPECT_EQ(box->FindChild("R3")->Origin().y, 0);
    // The frame's own actions step the bar.
    list->FindAction("ScrollForward")->ExecuteNoArg();
    EXPECT_EQ(Scrolled(), 80);
    list->FindAction("ScrollBack")->ExecuteNoArg();
    list->FindAction("ScrollBack")->ExecuteNoArg();
    EXPECT_EQ(Scrolled(), 40);
    EXPECT_EQ(fired->count, 4);
    // No call is left queued once the steps are done.
    EXPECT_EQ(ui.App().PendingCallCount(), 0u);
}

TEST_F(ScrollFrameTest, HidingAChildAtTheEndScrollsBackSoTheLastRowEndsAtTheBottom)
{
    ASSERT_NE(Make(FrameRows(10, 20)), nullptr);
    // The end is 200 - 100 = 100.
    bar->End();
    EXPECT_EQ(Scrolled(), 100);
    // With R2 hidden the content is 180, so the last position drops to 80 and the offset clamps
    // with it, bringing R9's bottom level with the list's.
    box->FindChild("R2")->Hide();
    list->UpdateScrollBar();
    EXPECT_EQ(bar->Maximum(), 180);
    EXPECT_EQ(Scrolled(), 80);
    EXPECT_EQ(bar->Position(), 80);
    const Component* last = box->FindChild("R9");
    EXPECT_EQ(last->Origin().y + last->Height(), list->Origin().y + list->Height());

    // Content shorter than the frame: back to the top, and the bar hides.
    for (const char* row : {"R0", "R1", "R3", "R4", "R5"})
        box->FindChild(row)->Hide();
    // Only R6 to R9 are left (80 pixels), which is under a page, so the offset resets and the
    // auto-shown bar hides; showing R0 and R1 makes it 120 again.
    list->UpdateScrollBar();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(bar->IsVisible());
    box->FindChild("R0")->Show();
    box->FindChild("R1")->Show();
    list->UpdateScrollBar();
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(ScrollFrameTest, ScrollingAChildIntoViewMovesTheBarWithoutScrollingTwice)
{
    ASSERT_NE(Make(FrameRows(10, 20)), nullptr);
    CountingAction* syncs = new CountingAction();
    bar->ConnectDefault(list->AddAction(syncs));
    // R7 spans 140 to 160, so the view scrolls just far enough for its bottom to meet the frame's:
    // 160 - 100 = 60.
    box->FindChild("R7")->ScrollIntoView();
    EXPECT_EQ(Scrolled(), 60);
    EXPECT_EQ(bar->Position(), 60);
    // The bar followed silently: nothing connected to it ran.
    EXPECT_EQ(syncs->count, 0);
    EXPECT_EQ(fired->count, 0);
    // R1 (20 to 40) lies above the view, so it is brought to the top instead.
    box->FindChild("R1")->ScrollIntoView();
    EXPECT_EQ(Scrolled(), 20);
    EXPECT_EQ(bar->Position(), 20);
}

TEST_F(ScrollFrameTest, AFrameWithABorderReachesItsLastRow)
{
    // 95 pixels of rows in a frame 100 high whose border leaves 90: the last 5 must be reachable.
    ASSERT_NE(Make(FrameRows(5, 19) + ".Border(5);"), nullptr);
    // 5 x 19 = 95 pixels of content, and the page is 100 - 2 x 5 = 90, so the end is 5.
    EXPECT_EQ(bar->Maximum(), 95);
    EXPECT_EQ(bar->PageSize(), 90);
    bar->End();
    EXPECT_EQ(Scrolled(), 5);
    const Component* last = box->FindChild("R4");
    EXPECT_EQ(last->Origin().y + last->Height(), list->Origin().y + 95);
}

TEST_F(ScrollFrameTest, AFrameDockedTopOrBottomScrollsSideways)
{
    // A frame docked alTop scrolls sideways: 5 x 30 = 150 pixels at step 10 give 15 units in a
    // page of 10, and the end, position 5, scrolls 50.
    const std::string text = "Box: FlatFrame(0, 0, 100, 100) { Bar: ScrollBar(alBottom); "
                             "List: ScrollFrame(0, 40, alTop) { .ScrollBar(Frame.Bar); .Step(10); " +
                             FrameRows(5, 30, "alLeft") + "} }";
    box = dynamic_cast<Frame*>(ui.App().CreateControl(screen, *ui.Load(text.c_str())));
    ASSERT_NE(box, nullptr);
    bar = dynamic_cast<ScrollBar*>(box->FindChild("Bar"));
    list = dynamic_cast<ScrollFrame*>(box->FindChild("List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetOrientation(), ScrollFrame::stHorizontal);
    EXPECT_EQ(bar->Orientation(), sbHorizontal);
    EXPECT_EQ(bar->Maximum(), 15);
    EXPECT_EQ(bar->PageSize(), 10);
    bar->End();
    EXPECT_EQ(list->ScrollOffset().x, 50);
    EXPECT_EQ(list->ScrollOffset().y, 0);

    // Hiding the frame hides its bar; showing it lets the bar's auto show decide.
    list->Hide();
    EXPECT_FALSE(bar->IsVisible());
    list->Show();
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(ScrollFrameTest, EitherMayGoFirst)
{
    ASSERT_NE(Make(FrameRows(10, 20)), nullptr);
    // With the list gone the bar must still move without reaching it.
    delete list;
    bar->SetPosition(30);
    delete box;

    ASSERT_NE(Make(FrameRows(10, 20)), nullptr);
    // Once the bar is gone the list drops its link, and hiding, showing and its actions work
    // without one, leaving the offset at 0.
    delete bar;
    EXPECT_EQ(list->GetScrollBar(), nullptr);
    list->Hide();
    list->Show();
    list->FindAction("ScrollForward")->ExecuteNoArg();
    list->FindAction("SyncScroll")->ExecuteNoArg();
    EXPECT_EQ(Scrolled(), 0);
}
