/*
 * Implements the screen over memory: the frame vector is the pixel store, given to the
 * ScreenCanvas only while the Lock depth is above zero, so Pixel and IsFilled lock around their
 * reads. Blit logs each copy before drawing it, and CopiedPixels adds up the areas of the logged
 * rectangles.
 */
#include "tests/ui/support/RecordingScreen.h"

#include <algorithm>

RecordingScreen::RecordingScreen(i16 width, i16 height, u16 fill)
    : frame(size_t(width) * size_t(height), fill), frameWidth(width), frameHeight(height)
{
    SetLandscape(width > height ? 1 : 0);
    ResetSize();
}

void RecordingScreen::Lock()
{
    if (depth++ == 0)
    {
        ++passes;
        SetPixels(frame.data());
    }
}

void RecordingScreen::Unlock()
{
    // An Unlock with no Lock open leaves the depth at zero instead of letting it go negative.
    if (depth > 0 && --depth == 0)
        SetPixels(nullptr);
}

void RecordingScreen::ResetSize()
{
    // The surface is upright when the current orientation matches the buffer's landscape flag;
    // otherwise the sides swap, so a 240 x 320 buffer turned to landscape measures 320 x 240.
    const bool upright = (Orientation() == Landscape) == IsLandscape();
    SetSize(upright ? Size(frameWidth, frameHeight) : Size(frameHeight, frameWidth));
}

void RecordingScreen::Blit(const Canvas& source, const Rect& rect, const Point& to)
{
    copies.push_back({&source, rect, to});
    ScreenCanvas::Blit(source, rect, to);
}

u16 RecordingScreen::Pixel(i16 x, i16 y)
{
    Lock();
    const u16 pixel = *PixelAddress(x, y);
    Unlock();
    return pixel;
}

bool RecordingScreen::IsFilled(const Rect& rect, u16 pixel)
{
    // One drawing pass for the whole rectangle.
    Lock();
    bool filled = true;
    for (i16 y = rect.Top(); filled && y < rect.Top() + rect.Height(); ++y)
        for (i16 x = rect.Left(); filled && x < rect.Left() + rect.Width(); ++x)
            filled = *PixelAddress(x, y) == pixel;
    Unlock();
    return filled;
}

void RecordingScreen::Fill(u16 pixel)
{
    std::fill(frame.begin(), frame.end(), pixel);
}

u32 RecordingScreen::CopiedPixels() const
{
    u32 pixels = 0;
    for (const Copy& copy : copies)
        pixels += u32(std::max(0, i32(copy.rect.Width()))) * u32(std::max(0, i32(copy.rect.Height())));
    return pixels;
}
