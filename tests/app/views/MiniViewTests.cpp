// The mini view of a scroll view: its factor and size, the averages of its scaled copy, its frames,
// and presses that grab or jump.

#include "app/views/MiniView.h"
#include "media/canvas/HeapCanvas.h"
#include "tests/app/support/ViewFixture.h"
#include "ui/events/StylusEvent.h"

#include <gtest/gtest.h>

namespace
{
const char* const MiniChildren = "    Mini : MiniView (0) { .Align(alNone); }\n";

// The screen with a pattern view of the size and a mini view attached before it loads.
struct MiniScreen
{
    MiniScreen(ViewFixture& fixture, i16 width, i16 height, bool load = true)
    {
        // The mini view above the view, as the screens stack them.
        const std::string children = "    View : PatternView { .Picture(" + std::to_string(width) + ", " +
                                     std::to_string(height) + "); }\n" + MiniChildren;
        ViewScreen* screen = fixture.ShowScreen(children);
        view = screen ? dynamic_cast<PatternView*>(screen->FindChild("View")) : nullptr;
        mini = screen ? dynamic_cast<MiniView*>(screen->FindChild("Mini")) : nullptr;
        if (!view || !mini)
            return;
        mini->Attach(view);
        if (load)
        {
            view->Load();
            screen->AdjustScrollBars(*view);
            fixture.ui.Update();
        }
    }

    PatternView* view = nullptr;
    MiniView* mini = nullptr;
};

// The average of the pattern's k x k block at the copy's pixel, in 32 bits.
u16 BlockAverage(i32 x, i32 y, i32 k)
{
    u32 red = 0;
    u32 green = 0;
    u32 blue = 0;
    for (i32 row = 0; row < k; ++row)
        for (i32 column = 0; column < k; ++column)
        {
            const u16 pixel = PatternView::PatternPixel(x * k + column, y * k + row);
            red += Color::RedOf(pixel);
            green += Color::GreenOf(pixel);
            blue += Color::BlueOf(pixel);
        }
    const u32 n = u32(k * k);
    return Color::Pack(u8(red / n), u8(green / n), u8(blue / n));
}
} // namespace

// k is the least whole factor from 2 at which the picture fits the area less the margins and the
// frame; an area below 20 or a margin that leaves no room keeps the size.
TEST(MiniViewTest, TheFactorIsTheLeastThatFits)
{
    struct Case
    {
        i16 pictureWidth, pictureHeight;
        Rect area;
        i16 margin;
        // 0: the factor and size stay as the view's load made them.
        i16 factor;
        Size size;
    };
    const Case cases[] = {
        {480, 480, Rect(100, 100), 0, 5, Size(98, 98)}, {480, 480, Rect(100, 100), 10, 7, Size(70, 70)},
        {100, 80, Rect(200, 200), 0, 2, Size(52, 42)},  {600, 200, Rect(100, 100), 0, 7, Size(87, 30)},
        {400, 400, Rect(22, 22), 0, 20, Size(22, 22)},  {480, 480, Rect(19, 100), 0, 0, Size()},
        {480, 480, Rect(100, 100), 50, 0, Size()},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.pictureWidth) + "x" + std::to_string(test.pictureHeight) + " in " +
                     std::to_string(test.area.Width()) + " margin " + std::to_string(test.margin));
        ViewFixture fixture;
        const std::string children = "    View : PatternView { .Picture(" +
                                     std::to_string(test.pictureWidth) + ", " +
                                     std::to_string(test.pictureHeight) + "); }\n    Mini : MiniView (" +
                                     std::to_string(test.margin) + ") { .Align(alNone); }\n";
        ViewScreen* screen = fixture.ShowScreen(children);
        ASSERT_NE(screen, nullptr);
        auto* view = dynamic_cast<PatternView*>(screen->FindChild("View"));
        auto* mini = dynamic_cast<MiniView*>(screen->FindChild("Mini"));
        ASSERT_NE(mini, nullptr);
        mini->Resize(30, 30);
        mini->Attach(view);
        view->Load();
        const i16 factor = test.factor ? test.factor : mini->Factor();
        const Size size = test.factor ? test.size : mini->Extent();
        Rect area = test.area;
        mini->Layout(area);
        EXPECT_EQ(mini->Factor(), factor);
        EXPECT_TRUE(mini->Extent().Equals(size)) << mini->Width() << "x" << mini->Height();
    }
}

// Before its view has loaded, the mini view has k = 2, draws nothing and takes no press.
TEST(MiniViewTest, NothingIsDrawnOrTakenUntilTheViewLoads)
{
    ViewFixture fixture;
    fixture.ui.screen.Fill(0x1234);
    MiniScreen shown(fixture, 480, 480, false);
    ASSERT_NE(shown.mini, nullptr);
    EXPECT_EQ(shown.mini->Factor(), MiniView::FirstFactor);
    shown.mini->Resize(40, 40);
    Rect area(100, 100);
    shown.mini->Layout(area);
    EXPECT_EQ(shown.mini->Width(), 40) << "no view loaded: the record's size";
    StylusEvent press(Point(20, 20));
    EXPECT_FALSE(shown.mini->StylusDown(press));
    EXPECT_FALSE(shown.mini->StylusMove(press));
    shown.mini->UpdateView();
    EXPECT_FALSE(shown.view->IsPictureLoaded());
}

// Each pixel of the copy is the average of its block, channel by channel; blocks of 20 x 20 sum
// beyond 16 bits and still average exactly. The view's "Update" recomputes the copy.
TEST(MiniViewTest, TheCopyAveragesEachBlockExactly)
{
    const i16 factors[] = {2, 5, 20};
    for (i16 k : factors)
    {
        SCOPED_TRACE(k);
        ViewFixture fixture;
        MiniScreen shown(fixture, 400, 400);
        ASSERT_NE(shown.mini, nullptr);
        const i16 side = i16(400 / k + 2);
        Rect area(side, side);
        shown.mini->Layout(area);
        ASSERT_EQ(shown.mini->Factor(), k);
        const HeapCanvas& copy = shown.mini->MiniSurface();
        ASSERT_EQ(copy.Width(), 400 / k);
        for (i16 y = 0; y < copy.Height(); y = i16(y + 7))
            for (i16 x = 0; x < copy.Width(); x = i16(x + 3))
                ASSERT_EQ(*copy.PixelAddress(x, y), BlockAverage(x, y, k)) << x << "," << y;
    }
}

// The part the view shows is framed in white and the rest darkened by 32, every pixel of it (the
// darkened part is copied from a darkened twin of the copy, which must hold what darkening each
// pixel of the copy gives); with the whole picture visible neither is drawn.
TEST(MiniViewTest, TheVisiblePartIsFramedAndTheRestDarkened)
{
    {
        ViewFixture fixture;
        MiniScreen shown(fixture, 960, 1280);
        ASSERT_NE(shown.mini, nullptr);
        shown.mini->SetPosition(Point(0, 0));
        Rect area(100, 100);
        shown.mini->Layout(area);
        ASSERT_EQ(shown.mini->Factor(), 13);
        shown.view->SetScrollBars(130, 260);
        shown.mini->Invalidate();
        fixture.ui.Update();
        const Point at = shown.mini->Origin();
        // k 13: the frame at (130 / 13 + 1, 260 / 13 + 1), (240 + 6) / 13 x (320 + 6) / 13.
        const Rect frame(11, 21, 18, 25);
        const HeapCanvas& copy = shown.mini->MiniSurface();
        const HeapCanvas& darkened = shown.mini->DarkenedSurface();
        ASSERT_EQ(darkened.Width(), copy.Width());
        ASSERT_EQ(darkened.Height(), copy.Height());
        const auto darker = [](u16 pixel)
        {
            Color color(pixel);
            color.SubtractSaturated(Color(32, 32, 32));
            return color.ToRGB565();
        };
        for (i16 y = 0; y < copy.Height(); ++y)
            for (i16 x = 0; x < copy.Width(); ++x)
                ASSERT_EQ(*darkened.PixelAddress(x, y), darker(*copy.PixelAddress(x, y))) << x << "," << y;
        const Size shownSize = shown.mini->GetSize();
        for (i16 y = 0; y < shownSize.height; ++y)
            for (i16 x = 0; x < shownSize.width; ++x)
            {
                const bool border = x == 0 || y == 0 || x == shownSize.width - 1 || y == shownSize.height - 1;
                const bool inside = frame.Contains(Point(x, y));
                const bool onFrame = inside && (x == frame.Left() || y == frame.Top() || x == frame.Right() ||
                                                y == frame.Bottom());
                const u16 pixel = border ? u16(0) : *copy.PixelAddress(i16(x - 1), i16(y - 1));
                const u16 expected = onFrame ? u16(0xFFFF) : inside ? pixel : darker(pixel);
                ASSERT_EQ(fixture.Pixel(i16(at.x + x), i16(at.y + y)), expected) << x << "," << y;
            }
    }

    ViewFixture whole;
    MiniScreen small(whole, 200, 200);
    ASSERT_NE(small.mini, nullptr);
    small.mini->SetPosition(Point(0, 0));
    Rect room(200, 200);
    small.mini->Layout(room);
    small.mini->Invalidate();
    whole.ui.Update();
    const Point corner = small.mini->Origin();
    EXPECT_EQ(whole.Pixel(i16(corner.x + 5), i16(corner.y + 5)),
              *small.mini->MiniSurface().PixelAddress(4, 4));
}

// A press inside the frame grabs it where it was pressed and a drag moves the view by the drag; a
// press outside centres the view on the point.
TEST(MiniViewTest, APressInsideGrabsAndOutsideJumps)
{
    ViewFixture fixture;
    MiniScreen shown(fixture, 960, 1280);
    ASSERT_NE(shown.mini, nullptr);
    Rect area(100, 100);
    shown.mini->Layout(area);
    ASSERT_EQ(shown.mini->Factor(), 13);
    shown.view->SetScrollBars(130, 260);
    const Point at = shown.mini->ScreenRect().Origin();
    // The visible part on the copy: (10, 20), 18 x 24.
    StylusEvent inside(at.Plus(Point(1 + 15, 1 + 25)));
    EXPECT_TRUE(shown.mini->StylusDown(inside));
    EXPECT_EQ(shown.view->ScrollOrigin().x, 130) << "grabbed without a jump";
    EXPECT_EQ(shown.view->ScrollOrigin().y, 260);
    StylusEvent moved(at.Plus(Point(1 + 17, 1 + 24)));
    EXPECT_TRUE(shown.mini->StylusMove(moved));
    EXPECT_EQ(shown.view->ScrollOrigin().x, 156);
    EXPECT_EQ(shown.view->ScrollOrigin().y, 247);

    StylusEvent outside(at.Plus(Point(1 + 50, 1 + 60)));
    EXPECT_TRUE(shown.mini->StylusDown(outside));
    EXPECT_EQ(shown.view->ScrollOrigin().x, (50 - 9) * 13);
    EXPECT_EQ(shown.view->ScrollOrigin().y, (60 - 12) * 13);
}
