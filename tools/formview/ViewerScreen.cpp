/*
 * Backs a ScreenCanvas with a frame buffer in memory. The pixels are handed to the canvas only
 * while it is locked, and ResetSize swaps width and height when the orientation turns the frame.
 */
#include "tools/formview/ViewerScreen.h"

ViewerScreen::ViewerScreen(i16 width, i16 height)
    : frame(size_t(width) * size_t(height), 0), frameWidth(width), frameHeight(height)
{
    SetLandscape(width > height ? 1 : 0);
    ResetSize();
}

void ViewerScreen::Lock()
{
    // Locks nest: only the first lock sets the pixels, and only the last unlock clears them.
    if (depth++ == 0)
        SetPixels(frame.data());
}

void ViewerScreen::Unlock()
{
    if (depth > 0 && --depth == 0)
        SetPixels(nullptr);
}

void ViewerScreen::ResetSize()
{
    // For example, a 240x320 frame turned to landscape gets the size 320x240.
    const bool upright = (Orientation() == Landscape) == IsLandscape();
    SetSize(upright ? Size(frameWidth, frameHeight) : Size(frameHeight, frameWidth));
}

u16 ViewerScreen::Pixel(i16 x, i16 y)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    Lock();
    const u16 pixel = *PixelAddress(x, y);
    Unlock();
    return pixel;
}
