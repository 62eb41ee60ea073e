#include "tests/ui/controls/ControlFixture.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Notes the bar's position at every firing of the event it is connected to.
class PositionLog : public Action
{
public:
    explicit PositionLog(ScrollBar* bar) : Action("Log"), bar(bar) {}
    void ExecuteNoArg() override { positions.push_back(bar->Position()); }
    ScrollBar* bar;
    std::vector<i16> positions;
};

std::vector<std::string> BarRows(const char* row, int count)
{
    return std::vector<std::string>(size_t(count), row);
}

std::vector<std::string> ArrowStrip(const char* normal)
{
    std::vector<std::string> rows = BarRows(normal, 10);
    for (const char* row : {"gggggggggg", "bbbbbbbbbb"})
        for (int i = 0; i < 10; ++i)
            rows.push_back(row);
    return rows;
}

using namespace control_colors;

// Vertical bars: arrow strips of three frames 10 x 10 (up red, down yellow; pressed green, disabled
// blue), a white pane and a yellow slider. Horizontal bars have no pictures: plain buttons.
class ScrollBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kit.AddPicture("Up", ArrowStrip("rrrrrrrrrr"), false);
        kit.AddPicture("Down", ArrowStrip("yyyyyyyyyy"), false);
        kit.AddPicture("Pane", BarRows("##########", 4), false);
        kit.AddPicture("Knob", BarRows("yyyyyyyyyy", 6), false);
        kit.AddStyle(ui, R"(Bars: Style
{
    Button { .BackColor(0, 128, 0); }
    BitmapButton: Button;
    ScrollBar
    {
        .Size(10);
        .Side(2);
        .BackColor(0, 0, 128);
        .ForeColor(248, 252, 0);
        .Vertical { .DecButton(Kit.Up); .IncButton(Kit.Down); .Pane(Kit.Pane); .Slider(Kit.Knob); }
    }
})");
        screen = ui.ShowForm("Host: FlatScreen { .Style(Bars); .Color(0, 0, 0); }");
    }

    // A box 100 x 120 at the screen's corner holding the record's controls.
    Frame* MakeBox(const char* body)
    {
        const std::string text = std::string("Box: FlatFrame(0, 0, 100, 120) { ") + body + " }";
        auto* box = dynamic_cast<Frame*>(ui.App().CreateControl(screen, *ui.Load(text.c_str())));
        EXPECT_NE(box, nullptr);
        ui.Update();
        return box;
    }

    ScrollBar* MakeBar(const char* record = "Bar: ScrollBar(alRight);")
    {
        Frame* box = MakeBox(record);
        bar = box ? dynamic_cast<ScrollBar*>(box->FindChild("Bar")) : nullptr;
        EXPECT_NE(bar, nullptr);
        if (!bar)
            return nullptr;
        log = new PositionLog(bar);
        bar->ConnectDefault(bar->AddAction(log));
        return bar;
    }

    UiHarness ui;
    StyleKit kit;
    Form* screen = nullptr;
    ScrollBar* bar = nullptr;
    PositionLog* log = nullptr;
};
} // namespace

TEST_F(ScrollBarTest, ThePositionIsClampedToTheRangeAndFiresOncePerChange)
{
    ASSERT_NE(MakeBar(), nullptr);
    EXPECT_EQ(bar->Maximum(), 100);
    EXPECT_EQ(bar->PageSize(), 10);
    struct Case
    {
        i16 asked, position;
    };
    // Positions run 0 to maximum - page; an unchanged position fires nothing.
    const Case cases[] = {{95, 90}, {90, 90}, {-5, 0}, {0, 0}, {40, 40}, {32767, 90}};
    std::vector<i16> fired;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked);
        const i16 before = bar->Position();
        bar->SetPosition(c.asked);
        EXPECT_EQ(bar->Position(), c.position);
        if (c.position != before)
            fired.push_back(c.position);
    }
    EXPECT_EQ(log->positions, fired);
    EXPECT_TRUE(bar->IsAtEnd());
    bar->Home();
    EXPECT_TRUE(bar->IsAtStart());
    bar->End();
    EXPECT_EQ(bar->Position(), 90);

    // A range shorter than a page: no slider, buttons off, position 0, the bar hides; a longer one
    // shows it again. Negative values count as 0, a maximum of 0 is kept as 1.
    log->positions.clear();
    bar->SetRange(5, 10);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(log->positions, std::vector<i16>{0});
    EXPECT_EQ(bar->SliderLength(), 0);
    EXPECT_FALSE(bar->DecButton()->IsEnabled());
    EXPECT_FALSE(bar->IncButton()->IsEnabled());
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_TRUE(bar->IsAtEnd());
    bar->SetRange(50, 10);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(bar->IncButton()->IsEnabled());
    bar->SetRange(-3, -4);
    EXPECT_EQ(bar->Maximum(), 1);
    EXPECT_EQ(bar->PageSize(), 0);

    // Without auto show the bar stays.
    bar->SetAutoShow(false);
    bar->SetRange(5, 10);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(ScrollBarTest, TheLookMakesPictureButtonsAndTheSliderFollowsThePosition)
{
    ASSERT_NE(MakeBar(), nullptr);
    EXPECT_EQ(bar->Orientation(), sbVertical);
    EXPECT_TRUE(bar->Extent().Equals(Size(10, 120)));
    EXPECT_EQ(bar->Side(), 10);
    EXPECT_EQ(bar->Track(), 100);
    auto* up = dynamic_cast<BitmapButton*>(bar->DecButton());
    auto* down = dynamic_cast<BitmapButton*>(bar->IncButton());
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_TRUE(up->HasDisabled());
    EXPECT_FALSE(up->HasMask());
    EXPECT_EQ(up->Type(), btRepeat);
    EXPECT_EQ(up->Align(), alTop);
    EXPECT_EQ(down->Align(), alBottom);
    // The arrows at both ends, the pane, and the slider at the track's start.
    EXPECT_EQ(ui.screen.Pixel(95, 5), Red);
    EXPECT_EQ(ui.screen.Pixel(95, 115), Yellow);
    EXPECT_EQ(ui.screen.Pixel(95, 15), Yellow);
    EXPECT_EQ(ui.screen.Pixel(95, 25), White);

    struct Case
    {
        i16 maximum, page, position, length, start;
    };
    // Track 100 from y = 10; the slider is at least a side long.
    const Case cases[] = {{100, 10, 0, 10, 10},    {100, 10, 90, 10, 100}, {100, 50, 25, 50, 35},
                          {1000, 10, 495, 10, 55}, {100, 100, 0, 100, 10}, {200, 100, 100, 50, 60}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.maximum) + " " + std::to_string(c.page) + " " +
                     std::to_string(c.position));
        bar->SetRange(c.maximum, c.page);
        bar->SetPosition(c.position);
        EXPECT_EQ(bar->Position(), c.position);
        EXPECT_EQ(bar->SliderLength(), c.length);
        EXPECT_EQ(bar->SliderPosition(), c.start);
    }
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(95, 59), White);
    EXPECT_EQ(ui.screen.Pixel(95, 60), Yellow);
    EXPECT_EQ(ui.screen.Pixel(95, 109), Yellow);

    // A range that fits shows the disabled arrows.
    bar->SetAutoShow(false);
    bar->SetRange(10, 10);
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(95, 5), Blue);
}

TEST_F(ScrollBarTest, HeldArrowsStepAtTheRepeatRateAndStopAtTheEnds)
{
    ASSERT_NE(MakeBar("Bar: ScrollBar(alRight) { .Step(4); }"), nullptr);
    EXPECT_EQ(bar->Step(), 4);
    bar->SetRange(20, 10);
    // Held down: a step at once and at 300 and 350 ms, then the end (10) is reached at the third.
    ui.system.Press(95, 115).Wait(1000);
    ui.Run();
    EXPECT_EQ(log->positions, (std::vector<i16>{4, 8, 10}));
    ui.system.Lift(95, 115).Wait(100).Press(95, 5).Wait(10).Lift(95, 5).Wait(100);
    ui.Run();
    EXPECT_EQ(bar->Position(), 6);
}

TEST_F(ScrollBarTest, APressOnTheTrackPagesOnceAndTheSliderDragsToExactlyTheEnd)
{
    ASSERT_NE(MakeBar(), nullptr);
    bar->SetRange(100, 20);
    // Slider 20 long at 10. Below it: one page forward per press, however long it is held.
    ui.system.Press(95, 80).Wait(1000).Lift(95, 80).Wait(100);
    ui.Run();
    EXPECT_EQ(log->positions, std::vector<i16>{20});
    // Slider now at 10 + 80 * 20 / 80 = 30; above it: back a page.
    EXPECT_EQ(bar->SliderPosition(), 30);
    ui.system.Press(95, 20).Lift(95, 20).Wait(100);
    ui.Run();
    EXPECT_EQ(bar->Position(), 0);

    // Dragging the slider from 15 (5 into it) moves it with the stylus, and to the end exactly.
    log->positions.clear();
    ui.system.Press(95, 15);
    ui.Run();
    EXPECT_TRUE(bar->IsDragging());
    EXPECT_TRUE(log->positions.empty());
    ui.system.Move(95, 55);
    ui.Run();
    EXPECT_EQ(bar->SliderPosition(), 50);
    EXPECT_EQ(bar->Position(), 40);
    ui.system.Move(95, 300);
    ui.Run();
    EXPECT_EQ(bar->SliderPosition(), 90);
    EXPECT_EQ(bar->Position(), 80);
    // Back past the start: the slider stops at the track's start, the position at 0.
    ui.system.Move(95, -50);
    ui.Run();
    EXPECT_EQ(bar->SliderPosition(), 10);
    EXPECT_EQ(log->positions, (std::vector<i16>{40, 80, 0}));
    ui.system.Lift(95, -50).Wait(100);
    ui.Run();
    EXPECT_FALSE(bar->IsDragging());
}

TEST_F(ScrollBarTest, ADragWithoutRoomForTheSliderLeavesThePosition)
{
    ASSERT_NE(MakeBar(), nullptr);
    bar->SetRange(100, 20);
    bar->SetPosition(40);
    ui.system.Press(95, 50);
    ui.Run();
    ASSERT_TRUE(bar->IsDragging());
    // The range changes under the stylus so that the slider fills the track: no room to map.
    bar->SetRange(100, 100);
    log->positions.clear();
    ui.system.Move(95, 90);
    ui.Run();
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_TRUE(log->positions.empty());
    ui.system.Lift(95, 90).Wait(100);
    ui.Run();

    // A bar shorter than its two arrows has a negative track and a slider longer than it: the arrows
    // (overlapping) take every press, the track none.
    delete bar->Parent();
    ASSERT_NE(MakeBar("Bar: ScrollBar(alNone);"), nullptr);
    bar->SetBounds(Point(90, 0), Size(10, 15));
    bar->SetRange(100, 20);
    EXPECT_LT(bar->Track(), 0);
    EXPECT_EQ(bar->SliderLength(), 10);
    ui.system.Press(95, 7).Move(95, 12).Lift(95, 12).Wait(100);
    ui.Run();
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_FALSE(bar->IsDragging());
}

TEST_F(ScrollBarTest, TheAlignGivesTheOrientationAndPlainButtonsWithoutPictures)
{
    struct Case
    {
        const char* record;
        ScrollBarOrientation orientation;
    };
    const Case cases[] = {{"Bar: ScrollBar(alBottom);", sbHorizontal},
                          {"Bar: ScrollBar(alTop);", sbHorizontal},
                          {"Bar: ScrollBar(alLeft);", sbVertical},
                          {"Bar: ScrollBar(alNone);", sbVertical},
                          {"Bar: ScrollBar;", sbVertical}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        ASSERT_NE(MakeBar(c.record), nullptr);
        EXPECT_EQ(bar->Orientation(), c.orientation);
        ASSERT_NE(bar->DecButton(), nullptr);
        if (c.orientation == sbHorizontal)
        {
            EXPECT_EQ(bar->Height(), 10);
            EXPECT_EQ(bar->Track(), 80);
            // No horizontal pictures: plain buttons of the side.
            EXPECT_EQ(dynamic_cast<BitmapButton*>(bar->DecButton()), nullptr);
            EXPECT_TRUE(bar->DecButton()->Extent().Equals(Size(10, 10)));
            EXPECT_EQ(bar->DecButton()->Align(), alLeft);
            EXPECT_EQ(bar->IncButton()->Align(), alRight);
            EXPECT_EQ(bar->IncButton()->Type(), btRepeat);
            // No pane: the look's background; no slider picture: the slider in the fore colour.
            ui.Update();
            const i16 y = i16(bar->ScreenRect().Top() + 5);
            EXPECT_EQ(ui.screen.Pixel(15, y), Yellow);
            EXPECT_EQ(ui.screen.Pixel(50, y), Color(0, 0, 128).ToRGB565());
        }
        else
            EXPECT_EQ(bar->Width(), 10);
        delete bar->Parent();
    }
}

TEST_F(ScrollBarTest, ABarFindsOnlyAScrollFrameWrittenBeforeIt)
{
    ASSERT_NE(MakeBar("List: ScrollFrame; Bar: ScrollBar(alRight) { .ScrollFrame(List); }"), nullptr);
    auto* list = dynamic_cast<ScrollFrame*>(bar->Parent()->FindChild("List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScrollBar(), bar);
    delete bar->Parent();

    // The author is told of a path that finds nothing, the bar's and the frame's alike.
    LoadWarnings warnings;
    ui.App().SetLoadWarnings(&warnings);
    ASSERT_NE(
        MakeBar(
            "Bar: ScrollBar(alRight) { .ScrollFrame(List); } List: ScrollFrame { .ScrollBar(Frame.Nil); }"),
        nullptr);
    ui.App().SetLoadWarnings(nullptr);
    ASSERT_EQ(warnings.Count(), 2u);
    EXPECT_EQ(warnings.Problem(0), LoadProblem::UnresolvedPath);
    EXPECT_STREQ(warnings.Text(0), "List");
    EXPECT_STREQ(warnings.Text(1), "Frame.Nil");
    list = dynamic_cast<ScrollFrame*>(bar->Parent()->FindChild("List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScrollBar(), nullptr);
    // The frame's own property binds them, and the bar going unbinds it.
    list->SetScrollBar(bar);
    EXPECT_EQ(list->GetScrollBar(), bar);
    delete bar;
    EXPECT_EQ(list->GetScrollBar(), nullptr);
    list->UpdateScrollBar();
    list->Hide();
}
