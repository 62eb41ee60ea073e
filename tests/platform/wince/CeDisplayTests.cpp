// The display, run in both programs' builds: marchfeud's (Windows CE 4.20) and, compiled again with
// MARCHFEUD_CE3, marchfeud-ce3's, which asks for no display orientation.

#include "media/canvas/HeapCanvas.h"
#include "media/graphics/GraphicsManager.h"
#include "platform/host/WinDisplay.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeDisplay.h"
#include "platform/wince/CeGraphics.h"
#include "platform/wince/CeSystem.h"
#include "tests/platform/support/EventRecorder.h"
#include "tests/platform/support/HeadlessHost.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/SystemEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
#ifdef MARCHFEUD_CE3
// Built with MARCHFEUD_CE3, the display is expected to leave the device orientation alone; the
// orientation tests pick their expected saved and device values from this flag.
constexpr bool AsksOrientation = false;
#else
constexpr bool AsksOrientation = true;
#endif

using Layout = HostDisplay::Layout;

// Labels failure messages only; any layout other than Portrait and Landscape prints as
// landscape-reversed.
const char* LayoutName(Layout layout)
{
    return layout == Layout::Portrait    ? "portrait"
           : layout == Layout::Landscape ? "landscape"
                                         : "landscape-reversed";
}

// Each test starts a CeSystem on the headless host and reads back, through the recorder, what the
// events it delivers do.
class CeDisplayTest : public HeadlessHost
{
protected:
    // Installed before any system exists, so every event that Take executes writes its text into
    // recorder.last.
    CeDisplayTest() { SystemEventTarget::Install(&recorder); }

    // Starts the system (and with it the display) on a screen of that size and layout; the first
    // paint is done.
    CeDisplay& Start(int width, int height, Layout layout = Layout::Portrait)
    {
        // Dropping the earlier system closes its display (the first test checks this after its own
        // reset), so each case of a looping test gets a display opened on the screen set just
        // below.
        system.reset();
        host.SetScreen(width, height);
        host.Display().SetLayout(layout);
        system = std::make_unique<CeSystem>(u"Marchfeud", nullptr);
        // Validating the whole window consumes the paint pending from startup, so the next Take
        // returns only an event the test itself causes.
        ValidateRect(system->Window(), nullptr);
        // The system created the display; Current is how the test reaches it.
        return *CeDisplay::Current();
    }

    // Waits for one event, runs it and returns what the recorder wrote; clearing last first keeps
    // an event that records nothing from returning older text, and a null event gives an empty
    // string.
    std::string Take()
    {
        std::unique_ptr<SystemEvent> event(system->WaitEvent());
        recorder.last.clear();
        if (event)
            event->Execute();
        return recorder.last;
    }

    static std::string Text(const Point& point)
    {
        return std::to_string(point.x) + "," + std::to_string(point.y);
    }
    // Width and height, not right and bottom: Rect(10, 300, 20, 5) prints as 10,300,20,5, the form
    // of the expected paint strings.
    static std::string Text(const Rect& rect)
    {
        return std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + "," +
               std::to_string(rect.Width()) + "," + std::to_string(rect.Height());
    }
    static std::string Text(const Size& size)
    {
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    EventRecorder recorder;
    // Owns the running program; Start replaces it, and a test may reset it to check teardown.
    std::unique_ptr<CeSystem> system;
};
} // namespace

// The surface matches the screen's size in every case here; raw mode appears only on the 480-wide
// screens, the landscape flag follows the layout rather than the screen's shape (320x240 portrait
// is not landscape), and only the reversed layout moves the frame start back.
TEST_F(CeDisplayTest, TheScreenLayoutAndModeDecideTheSurface)
{
    struct Case
    {
        int width;
        int height;
        Layout layout;
        bool raw;
        const char* surface;
        // Compared as a flag: nonzero means IsLandscape is expected to be true.
        u32 landscape;
        i16 frameOffset;
    };
    const Case cases[] = {
        {240, 320, Layout::Portrait, false, "240x320", 0, 0},
        {320, 240, Layout::Portrait, false, "320x240", 0, 0},
        {240, 320, Layout::Landscape, false, "240x320", 1, 0},
        // Rows that run backwards are handed out at their far end: one GAPI frame height before it.
        {320, 240, Layout::LandscapeReversed, false, "320x240", 1, -240},
        {480, 640, Layout::Portrait, true, "480x640", 0, 0},
        {480, 480, Layout::Portrait, true, "480x480", 0, 0},
        // On a 480-wide screen GAPI's frame is half the height.
        {480, 640, Layout::LandscapeReversed, true, "480x640", 1, -320},
    };
    for (const Case& test : cases)
    {
        CeDisplay& display = Start(test.width, test.height, test.layout);
        std::string what =
            std::to_string(test.width) + "x" + std::to_string(test.height) + " " + LayoutName(test.layout);
        // While running, the display is the current screen canvas and the system's graphics are
        // the current graphics manager.
        EXPECT_EQ(ScreenCanvas::Current(), &display) << what;
        EXPECT_EQ(GraphicsManager::Current(), CeGraphics::Current()) << what;
        EXPECT_EQ(display.IsRawMode(), test.raw) << what;
        EXPECT_EQ(Text(display.SizeRef()), test.surface) << what;
        EXPECT_EQ(display.IsLandscape(), test.landscape != 0) << what;
        EXPECT_EQ(display.FrameOffset(), test.frameOffset) << what;
        // A freshly started display is unrotated and holds no frame buffer outside a drawing pass.
        EXPECT_EQ(display.Orientation(), 0u) << what;
        EXPECT_FALSE(display.HasPixels()) << what;
    }
    // Destroying the system must clear both current pointers and close the host display.
    system.reset();
    EXPECT_EQ(ScreenCanvas::Current(), nullptr);
    EXPECT_EQ(GraphicsManager::Current(), nullptr);
    EXPECT_FALSE(host.Display().IsOpen());
}

TEST_F(CeDisplayTest, NestedDrawingPassesAskForTheFrameBufferOnce)
{
    CeDisplay& display = Start(240, 320);
    // Counted after Start, so only presents made by the passes below are compared.
    int presents = host.Display().Presents();
    // The first Lock fetches the frame buffer; a nested Lock only raises DrawNesting and returns
    // the same pointer.
    display.Lock();
    u16* pixels = display.Pixels();
    ASSERT_NE(pixels, nullptr);
    display.Lock();
    EXPECT_EQ(display.Pixels(), pixels);
    EXPECT_EQ(display.DrawNesting(), 2u);
    display.Unlock();
    EXPECT_EQ(display.Pixels(), pixels) << "only the last end of drawing ends it";
    EXPECT_EQ(host.Display().Presents(), presents);
    // The outer Unlock releases the buffer and presents exactly once for both passes.
    display.Unlock();
    EXPECT_FALSE(display.HasPixels());
    EXPECT_EQ(host.Display().Presents(), presents + 1);
    // An end without a beginning is a fault of the caller, stopped where it is made.
    EXPECT_DEATH(display.Unlock(), "CeDisplay\\.cpp:[0-9]+: broken contract");
    // EXPECT_DEATH runs the call in a forked child, so the parent's display is untouched: still at
    // zero nesting and one present.
    EXPECT_EQ(display.DrawNesting(), 0u);
    EXPECT_EQ(host.Display().Presents(), presents + 1);
}

// Orientation 1 turns the surface a quarter turn: screen point (x, y) maps to (surfaceWidth - 1 -
// y, x), so (10, 300) on 240x320 becomes (19, 10), and the rectangle 10,300,20,5 becomes
// 15,10,5,20 with width and height swapped. Low resolution halves first: (100, 201) becomes (50,
// 100), then 219,50 once turned, and 1,1,3,3 becomes 0,0,2,2.
TEST_F(CeDisplayTest, PointsAndPaintsMapByTheOrientationAndTheMode)
{
    struct Case
    {
        int width;
        int height;
        Layout layout;
        bool lowRes;
        u32 orientation;
        const char* surface;
        Point point;
        const char* mappedPoint;
        Rect paint;
        const char* mappedPaint;
    };
    const Case cases[] = {
        {240, 320, Layout::Portrait, false, 0, "240x320", Point(10, 300), "10,300", Rect(0, 0, 240, 320),
         "0,0,240,320"},
        {240, 320, Layout::Portrait, false, 1, "320x240", Point(10, 300), "19,10", Rect(10, 300, 20, 5),
         "15,10,5,20"},
        {480, 640, Layout::Portrait, false, 0, "480x640", Point(100, 201), "100,201", Rect(1, 1, 3, 3),
         "1,1,3,3"},
        {480, 640, Layout::Portrait, true, 0, "240x320", Point(100, 201), "50,100", Rect(1, 1, 3, 3),
         "0,0,2,2"},
        {480, 640, Layout::Portrait, true, 1, "320x240", Point(100, 201), "219,50", Rect(0, 0, 480, 640),
         "0,0,320,240"},
        // A landscape frame buffer: the window's rectangles are the surface's, as its points are.
        {240, 320, Layout::Landscape, false, 0, "240x320", Point(10, 300), "10,300", Rect(0, 0, 240, 320),
         "0,0,240,320"},
        {320, 240, Layout::LandscapeReversed, false, 0, "320x240", Point(300, 10), "300,10", Rect(5, 6, 7, 8),
         "5,6,7,8"},
    };
    for (const Case& test : cases)
    {
        CeDisplay& display = Start(test.width, test.height, test.layout);
        if (test.lowRes)
            display.SetLowRes();
        display.SetOrientation(test.orientation);
        std::string what = std::to_string(test.width) + "x" + std::to_string(test.height) + " " +
                           LayoutName(test.layout) + (test.lowRes ? " low" : "") + " o" +
                           std::to_string(test.orientation);
        EXPECT_EQ(Text(display.SizeRef()), test.surface) << what;
        EXPECT_EQ(Text(display.MapPoint(test.point)), test.mappedPoint) << what;
        EXPECT_EQ(Text(display.MapRect(test.paint)), test.mappedPaint) << what;
        // The system object maps what the window receives the same way.
        host.Inject(WM_LBUTTONDOWN, 1, HeadlessBackend::MakePoint(test.point.x, test.point.y));
        EXPECT_EQ(Take(), std::string("down ") + test.mappedPoint) << what;
        // RECT takes right and bottom, so they are rebuilt from width and height; the invalidated
        // area must arrive as a paint of the mapped rectangle.
        RECT update{test.paint.Left(), test.paint.Top(), test.paint.Left() + test.paint.Width(),
                    test.paint.Top() + test.paint.Height()};
        InvalidateRect(system->Window(), &update, FALSE);
        EXPECT_EQ(Take(), std::string("paint ") + test.mappedPaint) << what;
    }
}

TEST_F(CeDisplayTest, TheResolutionChangesOnlyOnWideScreensAndBetweenPasses)
{
    CeDisplay& narrow = Start(240, 320);
    // On a 240-wide screen neither resolution call changes anything: it never enters raw mode.
    narrow.SetLowRes();
    narrow.SetHiRes();
    EXPECT_FALSE(narrow.IsRawMode());
    EXPECT_EQ(Text(narrow.SizeRef()), "240x320");

    CeDisplay& wide = Start(480, 640);
    // Inside a drawing pass the switch is refused; it is made by the call after Unlock.
    wide.Lock();
    wide.SetLowRes();
    EXPECT_TRUE(wide.IsRawMode()) << "not during drawing";
    wide.Unlock();
    wide.SetLowRes();
    EXPECT_FALSE(wide.IsRawMode());
    EXPECT_TRUE(wide.IsHalfSize());
    EXPECT_EQ(Text(wide.SizeRef()), "240x320");
    wide.SetLowRes();
    EXPECT_EQ(Text(wide.SizeRef()), "240x320") << "not when not in raw mode";
    wide.SetOrientation(1);
    EXPECT_EQ(Text(wide.SizeRef()), "320x240");
    // Orientation survives the return to full resolution: the raw surface comes back turned,
    // 640x480.
    wide.SetHiRes();
    EXPECT_TRUE(wide.IsRawMode());
    EXPECT_EQ(Text(wide.SizeRef()), "640x480");
}

// For each case and both orientations, a patterned surface is drawn once and every screen pixel is
// compared with the surface pixel MapPoint gives for it, tying drawing and input mapping to one
// transform.
TEST_F(CeDisplayTest, EveryScreenPixelShowsTheSurfacePixelItsPointMapsTo)
{
    struct Case
    {
        int width;
        int height;
        Layout layout;
        bool lowRes;
    };
    const Case cases[] = {
        {240, 320, Layout::Portrait, false},
        {320, 240, Layout::Portrait, false},
        {240, 320, Layout::Landscape, false},
        {240, 320, Layout::LandscapeReversed, false},
        {320, 240, Layout::LandscapeReversed, false},
        {480, 640, Layout::Portrait, false},
        {480, 640, Layout::Portrait, true},
        {480, 480, Layout::Portrait, true},
        {480, 640, Layout::LandscapeReversed, true},
        // Full size through a raw frame buffer laid out landscape, as GAPI's is.
        {480, 640, Layout::Landscape, false},
        {480, 640, Layout::LandscapeReversed, false},
    };
    for (const Case& test : cases)
    {
        for (u32 orientation : {0u, 1u})
        {
            // Started again for each orientation, so no state carries from one run to the next.
            CeDisplay& display = Start(test.width, test.height, test.layout);
            if (test.lowRes)
                display.SetLowRes();
            display.SetOrientation(orientation);
            // Labelled with the orientation the display reports, not the one requested.
            std::string what = std::to_string(test.width) + "x" + std::to_string(test.height) + " " +
                               LayoutName(test.layout) + (test.lowRes ? " low" : "") + " o" +
                               std::to_string(display.Orientation());
            HeapCanvas surface(display.SizeRef());
            // The value changes with x and with y at different rates, so a transposed or shifted
            // copy shows up as different values.
            for (i16 y = 0; y < surface.Height(); ++y)
                for (i16 x = 0; x < surface.Width(); ++x)
                    *surface.PixelAddress(x, y) = static_cast<u16>(x * 7 + y * 131 + 1);
            display.Lock();
            ASSERT_TRUE(display.HasPixels()) << what;
            surface.CopyToScreen(Rect(surface.SizeRef()), Point(0, 0));
            display.Unlock();
            host.Display().Flush();
            int wrong = 0;
            // At most one failure is reported per case: the inner loop breaks at the first wrong
            // pixel and the outer condition then stops.
            for (int y = 0; y < test.height && wrong == 0; ++y)
            {
                for (int x = 0; x < test.width; ++x)
                {
                    // Screen coordinates go through MapPoint, the same mapping used for input, so
                    // in low resolution each surface pixel must fill a 2x2 screen block.
                    Point at = display.MapPoint(Point(static_cast<i16>(x), static_cast<i16>(y)));
                    if (host.Display().ScreenPixel(x, y) != *surface.PixelAddress(at.x, at.y))
                    {
                        ADD_FAILURE() << what << ": screen " << x << "," << y << " shows the wrong pixel";
                        wrong++;
                        break;
                    }
                }
            }
        }
    }
}

// A 480-wide screen of odd height at half size: the doubled GAPI buffer covers all but its last
// row, which stays black; the rest shows the surface as on an even screen.
TEST_F(CeDisplayTest, AHalfSizeScreenOfOddHeightShowsTheDoubledBufferAndABlackLastRow)
{
    for (Layout layout : {Layout::Portrait, Layout::Landscape, Layout::LandscapeReversed})
    {
        // A 641-pixel height halves to a 320-row surface, as checked below, leaving screen row 640
        // without a source row.
        CeDisplay& display = Start(480, 641, layout);
        display.SetLowRes();
        HeapCanvas surface(display.SizeRef());
        ASSERT_EQ(Text(display.SizeRef()), "240x320") << LayoutName(layout);
        for (i16 y = 0; y < surface.Height(); ++y)
            for (i16 x = 0; x < surface.Width(); ++x)
                *surface.PixelAddress(x, y) = static_cast<u16>(x * 7 + y * 131 + 1);
        display.Lock();
        surface.CopyToScreen(Rect(surface.SizeRef()), Point(0, 0));
        display.Unlock();
        int wrong = 0;
        for (int y = 0; y < 641; ++y)
            for (int x = 0; x < 480; ++x)
            {
                const u16 shown = host.Display().ScreenPixel(x, y);
                // Row 640 must stay 0; every other pixel must equal the surface pixel at half its
                // coordinates, and the condition keeps y / 2 = 320 from indexing past the surface.
                // Each comparison adds 0 or 1.
                wrong += y == 640 ? shown != 0 : shown != *surface.PixelAddress(i16(x / 2), i16(y / 2));
            }
        EXPECT_EQ(wrong, 0) << LayoutName(layout);
    }
}

// Each case sets one host knob that leaves the display without a usable frame buffer; Lock then
// holds no pixels, and copying an all-0xFFFF surface must leave every screen pixel 0.
TEST_F(CeDisplayTest, WithoutAFrameBufferNothingIsDrawn)
{
    struct Case
    {
        const char* what;
        int width;
        int height;
        Layout layout;
        void (*knob)(HostDisplay&);
    };
    // The stride pairs go to the host's raw frame; each disagrees with what the display expects in
    // the way its label names, and the last two disagree only with the layout GAPI reports.
    const Case cases[] = {
        {"GAPI refuses to begin", 240, 320, Layout::Portrait, [](HostDisplay& d) { d.FailBeginDraw(true); }},
        {"the raw escape fails", 480, 640, Layout::Portrait, [](HostDisplay& d) { d.FailRawFrame(true); }},
        {"raw rows of another length", 480, 640, Layout::Portrait,
         [](HostDisplay& d) { d.SetRawStrides(2, 1024); }},
        {"raw pixels of another size", 480, 640, Layout::Portrait,
         [](HostDisplay& d) { d.SetRawStrides(4, 1920); }},
        // GAPI's buffer is landscape, the raw one says it is portrait: the canvas would address it
        // as landscape memory.
        {"raw portrait under a landscape GAPI", 480, 640, Layout::Landscape,
         [](HostDisplay& d) { d.SetRawStrides(2, 960); }},
        {"raw landscape under a portrait GAPI", 480, 640, Layout::Portrait,
         [](HostDisplay& d) { d.SetRawStrides(1280, -2); }},
    };
    for (const Case& test : cases)
    {
        CeDisplay& display = Start(test.width, test.height, test.layout);
        // Set after Start, so only the pass below meets the failure.
        test.knob(host.Display());
        HeapCanvas surface(display.SizeRef());
        for (i16 y = 0; y < surface.Height(); ++y)
            for (i16 x = 0; x < surface.Width(); ++x)
                *surface.PixelAddress(x, y) = 0xFFFF;
        display.Lock();
        EXPECT_FALSE(display.HasPixels()) << test.what;
        surface.CopyToScreen(Rect(surface.SizeRef()), Point(0, 0));
        display.Unlock();
        host.Display().Flush();
        // ASSERT ends the test at the first nonzero pixel rather than reporting each one.
        for (std::uint16_t pixel : host.Display().Screen())
            ASSERT_EQ(pixel, 0) << test.what;
        // The host outlives each Start, so every knob is switched back before the next case, the
        // strides to 0, 0.
        host.Display().FailBeginDraw(false);
        host.Display().FailRawFrame(false);
        host.Display().SetRawStrides(0, 0);
    }
}

TEST_F(CeDisplayTest, DeactivationSuspendsTheDisplayAndActivationResumesIt)
{
    CeDisplay& display = Start(240, 320);
    // Losing focus delivers a tick event, suspends both the display and the host display, and
    // minimizes the window once.
    host.SetFocus(false);
    EXPECT_EQ(Take(), "tick 10/10");
    EXPECT_TRUE(display.IsSuspended());
    EXPECT_TRUE(host.Display().IsSuspended());
    EXPECT_EQ(host.Minimizations(), 1);
    display.Lock();
    EXPECT_FALSE(display.HasPixels()) << "a suspended display gives no frame buffer";
    display.Unlock();
    // Meanwhile another program turned the display.
    host.Display().SetOrientation(DMDO_90);
    // An orientation chosen while suspended is applied on resume: the full repaint that follows
    // covers the turned 320x240 surface.
    display.SetOrientation(1);
    host.SetFocus(true);
    EXPECT_EQ(Take(), "paint 0,0,320,240");
    EXPECT_FALSE(display.IsSuspended());
    EXPECT_FALSE(host.Display().IsSuspended());
    // On resume the build that asks records the device's DMDO_90 and turns the device back to
    // DMDO_0; the other build leaves the device turned and keeps DMDO_0 as its saved value.
    EXPECT_EQ(display.SavedOrientation(), AsksOrientation ? DMDO_90 : DMDO_0);
    EXPECT_EQ(host.Display().Orientation(), AsksOrientation ? DMDO_0 : DMDO_90);
    // Minimizing from the program's side suspends the display too.
    system->Minimize();
    EXPECT_TRUE(display.IsSuspended());
}

TEST_F(CeDisplayTest, ARotatedDisplayIsTurnedBackOnlyByTheProgramThatAsks)
{
    // The device is turned before the display opens, so the same save and restore happen at start
    // rather than on resume.
    host.Display().SetOrientation(DMDO_90);
    CeDisplay& display = Start(240, 320);
    EXPECT_EQ(display.SavedOrientation(), AsksOrientation ? DMDO_90 : DMDO_0);
    EXPECT_EQ(host.Display().Orientation(), AsksOrientation ? DMDO_0 : DMDO_90);
}

TEST_F(CeDisplayTest, ArrowKeysTurnWithTheSurface)
{
    CeDisplay& display = Start(240, 320);
    struct Case
    {
        u32 orientation;
        u32 key;
        u32 expected;
    };
    // At orientation 1 each of the codes 37 to 40 moves to the next and 40 wraps to 37; other
    // codes such as 13 pass unchanged, and orientation 0 changes nothing.
    const Case cases[] = {
        {0, 40, 40}, {0, 37, 37}, {1, 37, 38}, {1, 38, 39}, {1, 39, 40}, {1, 40, 37}, {1, 13, 13},
    };
    for (const Case& test : cases)
    {
        // The display stays open across cases, so the orientation is set again for each.
        display.SetOrientation(test.orientation);
        // A KeyDownEvent built directly already applies the current orientation; the window
        // messages below must agree for both press and release.
        EXPECT_EQ(KeyDownEvent(test.key).Key(), test.expected) << test.orientation << " " << test.key;
        host.Inject(WM_KEYDOWN, test.key, 1);
        EXPECT_EQ(Take(), "keydown " + std::to_string(test.expected));
        // lParam with bits 30 and 31 set, as a key release carries on Windows.
        host.Inject(WM_KEYUP, test.key, LPARAM(3) << 30);
        EXPECT_EQ(Take(), "keyup " + std::to_string(test.expected));
    }
}
