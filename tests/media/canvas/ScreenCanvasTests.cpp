/*
 * Checks how a screen canvas lays its surface over a frame buffer held in memory (MemoryScreen),
 * in portrait and landscape orientation, on portrait, landscape and square frame buffers. The
 * Layouts table lists each frame shape with each orientation, and FramePixelOf gives the frame
 * buffer position where each surface pixel is expected. Blits, point and rectangle mapping and
 * address stepping are checked against that position. Turned blits are also compared with an
 * upright PixelCanvas and with a pixel-by-pixel copy through PixelAddress. RecordingApplication
 * logs the calls the screen makes when its orientation changes, and drawing is expected to reach
 * the frame buffer only between Lock and Unlock.
 */
#include "media/canvas/ScreenApplication.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/filters/InverseFilter.h"
#include "media/pictures/PortableNG.h"
#include "tests/media/support/MemoryScreen.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <gtest/gtest.h>

#include <png.h>

#include <string>
#include <vector>

namespace
{
// The application as the screen reaches it: every call, in order.
class RecordingApplication : public ScreenApplication
{
public:
    // Installed on construction, so a screen made after it reports to it; the test at 267 shows
    // that constructing a MemoryScreen already logs one Changed call.
    RecordingApplication() { Install(this); }

    void InvalidateScreen() override { calls += "Invalidate "; }
    void Update() override { calls += "Update "; }
    void ScreenChanged() override
    {
        // The size is read back through ScreenCanvas::Current, so the log shows the size after the
        // turn: a 240x320 frame buffer set to orientation 1 logs "Changed(320x240) ".
        calls += "Changed(" + std::to_string(ScreenCanvas::Current()->Width()) + "x" +
                 std::to_string(ScreenCanvas::Current()->Height()) + ") ";
    }

    // Space-separated log of calls in arrival order, cleared by the tests between steps so each
    // expectation sees only the calls of one step.
    std::string calls;
};

std::string Text(const Point& point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string Text(const Rect& rect)
{
    return std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + " " +
           std::to_string(rect.Width()) + "x" + std::to_string(rect.Height());
}

// A source whose every pixel differs from every other: 1 + its index.
class NumberedCanvas : public PixelCanvas
{
public:
    NumberedCanvas(i16 width, i16 height) : PixelCanvas(width, height)
    {
        // Row-major numbering from 1: on a 3-pixel-wide canvas, pixel (1, 2) holds 1 + 2 x 3 + 1 =
        // 8.
        for (i16 y = 0; y < height; ++y)
            for (i16 x = 0; x < width; ++x)
                At(x, y) = u16(1 + y * width + x);
    }
};

// The three cases of the turn, and the landscape frame buffer shown upright.
struct Layout
{
    const char* name;
    // Size of the frame buffer in memory, as passed to MemoryScreen.
    i16 frameWidth;
    i16 frameHeight;
    u32 orientation;
    // Size of the surface as drawn, after the orientation is applied.
    i16 width;
    i16 height;
    // Expected row length of the frame buffer in pixels; in every row of the table it equals
    // frameWidth, whatever the orientation.
    i16 pitch;
    // True when the orientation crosses the frame buffer's shape, so surface rows lie along frame
    // buffer columns.
    bool turned;
};

// Orientation 0 is portrait and 1 is landscape; the last two rows are the turned cases used by the
// tests of refused drawing operations.
const Layout Layouts[] = {
    {"portrait frame, portrait", 240, 320, 0, 240, 320, 240, false},
    {"landscape frame, landscape", 320, 240, 1, 320, 240, 320, false},
    {"portrait frame, landscape", 240, 320, 1, 320, 240, 240, true},
    {"landscape frame, portrait", 320, 240, 0, 240, 320, 320, true},
};

// Where the frame buffer holds surface pixel (x, y), worked out from the frame buffer's own rows:
// turned landscape on a portrait frame, surface rows run up the frame buffer's columns; turned
// portrait on a landscape one, down them from the right.
std::pair<i16, i16> FramePixelOf(const Layout& layout, i16 x, i16 y)
{
    // Upright layouts map one to one; the two turned cases swap the axes and mirror one of them.
    if (!layout.turned)
        return {x, y};
    if (layout.orientation == 1)
        return {y, i16(layout.width - 1 - x)};
    // Landscape frame, portrait surface: height is 320, so surface (0, 0) lands at frame (319, 0).
    return {i16(layout.height - 1 - y), x};
}

std::unique_ptr<MemoryScreen> ScreenFor(const Layout& layout)
{
    // The orientation is set after construction, so each layout passes through the turn that
    // SetOrientation performs.
    auto screen = std::make_unique<MemoryScreen>(layout.frameWidth, layout.frameHeight);
    screen->SetOrientation(layout.orientation);
    return screen;
}
} // namespace

TEST(ScreenCanvas, EveryLayoutPutsEachSurfacePixelWhereItsFrameBufferShowsIt)
{
    // For each layout, each surface pixel is checked four ways: the raw frame buffer value at the
    // expected position, GetPixel through RGB565, and the NextPixel and NextRow steps from its
    // address.
    for (const Layout& layout : Layouts)
    {
        SCOPED_TRACE(layout.name);
        auto screen = ScreenFor(layout);
        EXPECT_EQ(screen->Width(), layout.width);
        EXPECT_EQ(screen->Height(), layout.height);
        EXPECT_EQ(screen->Pitch(), layout.pitch);
        EXPECT_EQ(screen->IsTurned(), layout.turned);
        NumberedCanvas source(layout.width, layout.height);
        // The blit runs inside a Lock/Unlock pair; the test at 327 shows drawing outside one
        // leaves the frame buffer untouched.
        screen->Lock();
        screen->Blit(source, Rect(0, 0, layout.width, layout.height), Point(0, 0));
        int wrong = 0;
        for (i16 y = 0; y < layout.height; ++y)
            for (i16 x = 0; x < layout.width; ++x)
            {
                const auto [fx, fy] = FramePixelOf(layout, x, y);
                // Frame reads the frame buffer by its own coordinates, ignoring the turn, so it
                // checks where the blit actually wrote.
                wrong += screen->Frame(fx, fy) != source.At(x, y);
                wrong += screen->GetPixel(x, y).ToRGB565() != Color::FromRGB565(source.At(x, y)).ToRGB565();
                u16* here = screen->PixelAddress(x, y);
                // The guards skip the last column and row, whose neighbours lie outside the
                // surface; the steps must agree with PixelAddress even when turned, so code that
                // walks addresses follows the turn.
                wrong +=
                    x + 1 < layout.width && screen->NextPixel(here) != screen->PixelAddress(i16(x + 1), y);
                wrong +=
                    y + 1 < layout.height && screen->NextRow(here) != screen->PixelAddress(x, i16(y + 1));
            }
        EXPECT_EQ(wrong, 0);
        screen->Unlock();
    }
}

TEST(ScreenCanvas, ALandscapeSurfaceOnAPortraitFrameBufferMapsAsTheDeviceShowsIt)
{
    MemoryScreen screen(240, 320);
    screen.SetOrientation(1);
    screen.Lock();
    screen.SetPenColor(Color(255, 255, 255));
    screen.PutPixel(0, 0);
    EXPECT_EQ(screen.Frame(0, 319), 0xFFFF);
    screen.PutPixel(319, 239);
    EXPECT_EQ(screen.Frame(239, 0), 0xFFFF);
    screen.Unlock();
    // MapPoint goes from frame buffer coordinates to surface coordinates, inverting FramePixelOf:
    // frame (10, 300) gives surface x = 319 - 300 = 19, y = 10.
    EXPECT_EQ(Text(screen.MapPoint(Point(10, 300))), "19,10");
    // Frame columns 10..14 and rows 300..307 become surface columns 319 - 307 = 12 to 19 (8 wide)
    // and rows 10..14 (5 high).
    EXPECT_EQ(Text(screen.MapRect(Rect(10, 300, 5, 8))), "12,10 8x5");
}

// A rectangle of the frame buffer's frame covers, in the surface's frame, exactly the points its
// points map to.
TEST(ScreenCanvas, MapRectCoversTheMappedPointsOfTheRectangle)
{
    const Rect frameRects[] = {Rect(0, 0, 1, 1), Rect(10, 300, 5, 8), Rect(3, 4, 20, 2),
                               Rect(0, 0, 240, 320)};
    for (const Layout& layout : Layouts)
    {
        SCOPED_TRACE(layout.name);
        auto screen = ScreenFor(layout);
        for (const Rect& rect : frameRects)
        {
            // Starting at the i16 extremes lets the first mapped point set all four bounds.
            i16 left = 32767, top = 32767, right = -32768, bottom = -32768;
            for (i16 y = rect.Top(); y < rect.Top() + rect.Height(); ++y)
                for (i16 x = rect.Left(); x < rect.Left() + rect.Width(); ++x)
                {
                    const Point point = screen->MapPoint(Point(x, y));
                    left = std::min(left, point.x);
                    top = std::min(top, point.y);
                    right = std::max(right, point.x);
                    bottom = std::max(bottom, point.y);
                }
            // Right and bottom are inclusive, hence the + 1: a single mapped point gives a 1x1
            // rectangle.
            EXPECT_EQ(Text(screen->MapRect(rect)),
                      Text(Rect(left, top, i16(right - left + 1), i16(bottom - top + 1))));
        }
    }
}

// Whatever the turn, a blit shows on the surface exactly what it shows on an ordinary canvas of the
// surface's size: the same clipping against the source and the clip, the same filter.
TEST(ScreenCanvas, ATurnedBlitShowsWhatAnUprightCanvasShows)
{
    NumberedCanvas source(50, 40);
    InverseFilter inverse;
    struct Case
    {
        Rect from;
        Point to;
        Rect clip;
        bool filtered;
    };
    // The cases cover a whole-source copy, a source rectangle reaching past the source's top left,
    // a destination off the surface's top left, and clips that cut the copy, with and without the
    // inverse filter.
    const Case cases[] = {
        {Rect(0, 0, 50, 40), Point(3, 5), Rect(0, 0, 400, 400), false},
        {Rect(-10, -5, 30, 30), Point(100, 20), Rect(0, 0, 400, 400), false},
        {Rect(10, 10, 40, 30), Point(-15, -7), Rect(0, 0, 400, 400), true},
        {Rect(0, 0, 50, 40), Point(200, 210), Rect(5, 5, 220, 220), false},
        {Rect(0, 0, 50, 40), Point(30, 30), Rect(40, 45, 10, 12), true},
    };
    for (const Layout& layout : Layouts)
        for (const Case& test : cases)
        {
            SCOPED_TRACE(layout.name);
            auto screen = ScreenFor(layout);
            PixelCanvas upright(layout.width, layout.height);
            // The same calls, in the same order, go to the screen and to a plain PixelCanvas of
            // the surface's size, which serves as the reference.
            for (Canvas* canvas : {static_cast<Canvas*>(screen.get()), static_cast<Canvas*>(&upright)})
            {
                canvas->Lock();
                canvas->SetClip(test.clip);
                canvas->SetFilter(test.filtered ? &inverse : nullptr);
                canvas->SetOpacity(0); // a blit copies whatever the opacity
                canvas->Blit(source, test.from, test.to);
            }
            int wrong = 0;
            for (i16 y = 0; y < layout.height; ++y)
                for (i16 x = 0; x < layout.width; ++x)
                    wrong += *screen->PixelAddress(x, y) != upright.At(x, y);
            EXPECT_EQ(wrong, 0);
            screen->Unlock();
        }
}

// The turned copy against the plainest one, pixel by pixel through PixelAddress, on frame buffers
// of odd sizes in every layout and orientation, with rectangles of every height around the copy's
// bands of rows; the frame buffers must agree everywhere, also outside the copied rectangle.
TEST(ScreenCanvas, ATurnedBlitCopiesAsThePixelByPixelCopyDoes)
{
    struct Frame
    {
        i16 width;
        i16 height;
    };
    // Frame sizes include odd ones and a square-ish 31x33, besides the common 240x320 in both
    // shapes.
    const Frame frames[] = {{37, 53}, {53, 37}, {31, 31 + 2}, {240, 320}, {320, 240}};
    // Heights on each side of 16 and 32, so copies end just before, at and just after those row
    // counts.
    const i16 heights[] = {1, 2, 15, 16, 17, 31, 32, 33};
    const i16 widths[] = {1, 3, 16, 29};
    for (const Frame& frame : frames)
        for (u32 orientation : {0u, 1u})
        {
            // Both frame buffers start filled with 0x5555, so a stray write outside the copied
            // rectangle shows as a difference.
            auto screen = std::make_unique<MemoryScreen>(frame.width, frame.height, 0x5555);
            auto plain = std::make_unique<MemoryScreen>(frame.width, frame.height, 0x5555);
            screen->SetOrientation(orientation);
            plain->SetOrientation(orientation);
            const i16 width = screen->Width();
            const i16 height = screen->Height();
            NumberedCanvas source(width, height);
            std::vector<Rect> rects = {Rect(0, 0, width, height)};
            for (i16 h : heights)
                for (i16 w : widths)
                    if (w + 2 <= width && h + 1 <= height)
                        rects.push_back(Rect(i16(width - w - 2), i16(height - h - 1), w, h));
            screen->Lock();
            plain->Lock();
            for (const Rect& rect : rects)
            {
                // The destination is shifted by halving the left and thirding the top: a rectangle
                // at (6, 12) is copied to (3, 4); later copies land on earlier ones, on both
                // screens alike.
                const Point to(i16(rect.Left() / 2), i16(rect.Top() / 3));
                screen->Blit(source, rect, to);
                for (i16 y = 0; y < rect.Height(); ++y)
                    for (i16 x = 0; x < rect.Width(); ++x)
                        *plain->PixelAddress(i16(to.x + x), i16(to.y + y)) =
                            source.At(i16(rect.Left() + x), i16(rect.Top() + y));
                // The whole frame buffers are compared after every copy, and the first mismatch
                // stops the test with the frame size, orientation, rectangle and destination.
                ASSERT_EQ(screen->FrameBuffer(), plain->FrameBuffer())
                    << frame.width << "x" << frame.height << " o" << orientation << " " << Text(rect)
                    << " to " << Text(to);
            }
            screen->Unlock();
            plain->Unlock();
        }
}

TEST(ScreenCanvas, OrientationChangesOnlyWhenItCanAndThenRepaintsAtOnce)
{
    RecordingApplication application;
    MemoryScreen screen(240, 320);
    // Building the screen already reports its size once.
    EXPECT_EQ(application.calls, "Changed(240x320) ");
    application.calls.clear();

    screen.SetOrientation(0);
    EXPECT_EQ(application.calls, "") << "the same orientation: not even a repaint";
    screen.SetOrientation(1);
    EXPECT_EQ(screen.Orientation(), 1u);
    // A real change reports the new size first, then invalidates and updates, so the application
    // repaints at once.
    EXPECT_EQ(application.calls, "Changed(320x240) Invalidate Update ");
    application.calls.clear();
    // The screen is already landscape, and 7 counts as landscape, so nothing is reported.
    screen.SetOrientation(7);
    EXPECT_EQ(application.calls, "") << "any orientation but 0 is landscape";
    screen.SetOrientation(0);
    EXPECT_EQ(application.calls, "Changed(240x320) Invalidate Update ");
    // The screen remains the current canvas after turning back.
    EXPECT_EQ(ScreenCanvas::Current(), &screen);
}

TEST(ScreenCanvas, ASquareScreenStaysPortrait)
{
    RecordingApplication application;
    MemoryScreen screen(240, 240);
    // A square frame buffer cannot rotate, so orientation 1 is refused and nothing is reported.
    EXPECT_FALSE(screen.CanRotate());
    application.calls.clear();
    screen.SetOrientation(1);
    EXPECT_EQ(screen.Orientation(), 0u);
    EXPECT_EQ(application.calls, "");
}

TEST(ScreenCanvas, WithoutAnApplicationTheScreenTurnsQuietly)
{
    MemoryScreen screen(240, 320);
    // With no application installed the turn still changes the surface size.
    screen.SetOrientation(1);
    EXPECT_EQ(screen.Width(), 320);
    // Suspend and Resume toggle IsSuspended, also with no application.
    EXPECT_FALSE(screen.IsSuspended());
    screen.Suspend();
    EXPECT_TRUE(screen.IsSuspended());
    screen.Resume();
    EXPECT_FALSE(screen.IsSuspended());
}

TEST(ScreenCanvas, ArrowKeysTurnWithAnyOrientationButPortrait)
{
    MemoryScreen screen(240, 320);
    // The four arrow codes, then two other keys that stay as they are.
    const u32 keys[] = {37, 38, 39, 40, 13, 46};
    // Landscape moves each arrow code one step along the cycle 37, 38, 39, 40, back to 37.
    const u32 turned[] = {38, 39, 40, 37, 13, 46};
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(screen.MapKey(keys[i]), keys[i]);
    screen.SetOrientation(1);
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(screen.MapKey(keys[i]), turned[i]) << keys[i];
}

// The orientation alone decides, not whether the surface is turned against the frame buffer.
TEST(ScreenCanvas, ArrowKeysTurnAlsoOnAnUprightLandscapeScreen)
{
    MemoryScreen landscapeFrame(320, 240);
    landscapeFrame.SetOrientation(1);
    EXPECT_FALSE(landscapeFrame.IsTurned());
    // The landscape frame buffer is not turned, yet key 40 still maps to 37.
    EXPECT_EQ(landscapeFrame.MapKey(40), 37u);
}

TEST(ScreenCanvas, BetweenDrawingPassesNothingIsDrawn)
{
    MemoryScreen screen(24, 32, 0x1234);
    NumberedCanvas source(24, 32);
    screen.SetPenColor(Color(255, 255, 255));
    screen.SetFillColor(Color(255, 255, 255));
    screen.PutPixel(1, 1);
    screen.HLine(0, 2, 10);
    // None of these calls is between Lock and Unlock.
    screen.FillRect(Rect(0, 0, 24, 32));
    screen.Blit(source, Rect(0, 0, 24, 32), Point(0, 0));
    screen.Scroll(Rect(0, 0, 24, 16), Point(0, 16));
    PictureFiles files;
    // A 2x2 8-bit RGB picture whose two rows are all white.
    PngSpec white{2,
                  2,
                  PNG_COLOR_TYPE_RGB,
                  8,
                  false,
                  {},
                  {},
                  {{255, 255, 255, 255, 255, 255}, {255, 255, 255, 255, 255, 255}}};
    PortableNG picture("White", files.Add("White.png", PngBytes(white)));
    ASSERT_TRUE(picture.Load());
    // Made current so the picture draws on this screen, still outside a drawing pass.
    screen.MakeCurrent();
    picture.Draw(0, 0);
    // Outside a drawing pass GetPixel reads 0, not the frame buffer's 0x1234.
    EXPECT_EQ(screen.GetPixel(1, 1).ToRGB565(), 0);
    for (u16 pixel : screen.FrameBuffer())
        ASSERT_EQ(pixel, 0x1234);
}

TEST(ScreenCanvas, UprightTheScreenDrawsLikeAnyCanvas)
{
    MemoryScreen screen(24, 32);
    screen.Lock();
    screen.SetFillColor(Color(255, 255, 255));
    screen.FillRect(Rect(2, 3, 4, 5));
    screen.Scroll(Rect(2, 3, 4, 5), Point(10, 20));
    screen.Unlock();
    // The scroll copies: the filled block stays at (2, 3) too.
    EXPECT_EQ(screen.Frame(2, 3), 0xFFFF);
    // The block at (2, 3), 4x5, moved to (10, 20) ends at column 13 and starts at row 24 after the
    // one-pixel move; column 14 is already outside it.
    EXPECT_EQ(screen.Frame(13, 24), 0xFFFF);
    EXPECT_EQ(screen.Frame(14, 24), 0);
}

// On a turned screen the operations that step along rows of memory are refused: nothing in the
// program draws there but blits, and a row step would cross the frame buffer's rows.
TEST(ScreenCanvas, TurnedTheRowSteppingOperationsAreRefused)
{
    // Only the two turned layouts.
    for (const Layout& layout : {Layouts[2], Layouts[3]})
    {
        SCOPED_TRACE(layout.name);
        auto screen = ScreenFor(layout);
        screen->Lock();
        screen->SetPenColor(Color(255, 255, 255));
        screen->SetFillColor(Color(255, 255, 255));
#if !(defined(MARCHFEUD_VERIFY) && MARCHFEUD_VERIFY)
        screen->HLine(0, 0, 100);
        screen->VLine(0, 0, 100);
        screen->FrameRect(Rect(0, 0, 50, 50));
        screen->FillRect(Rect(0, 0, 100, 100));
        screen->Scroll(Rect(0, 0, 50, 50), Point(10, 10));
        for (u16 pixel : screen->FrameBuffer())
            ASSERT_EQ(pixel, 0);
#else
        EXPECT_DEATH(screen->HLine(0, 0, 100), "");
        EXPECT_DEATH(screen->FillRect(Rect(0, 0, 100, 100)), "");
        EXPECT_DEATH(screen->Scroll(Rect(0, 0, 50, 50), Point(10, 10)), "");
#endif
        // Pixel by pixel the turn is followed.
        screen->Line(0, 0, 3, 0);
        for (i16 x = 0; x <= 3; ++x)
        {
            // Each point of the line must sit where FramePixelOf puts it.
            const auto [fx, fy] = FramePixelOf(layout, x, 0);
            EXPECT_EQ(screen->Frame(fx, fy), 0xFFFF);
        }
        screen->Unlock();
    }
}
