/*
 * Backs a ScreenCanvas with a vector frame buffer. Lock and Unlock lend its pixels to the canvas
 * and take them back. ResetSize swaps width and height when the orientation differs from the
 * layout.
 */
#include "tests/media/support/MemoryScreen.h"

MemoryScreen::MemoryScreen(i16 frameWidth, i16 frameHeight, u16 fill)
    : frame(size_t(frameWidth) * size_t(frameHeight), fill), frameWidth(frameWidth), frameHeight(frameHeight)
{
    SetLandscape(frameWidth > frameHeight ? 1 : 0);
    ResetSize();
}

void MemoryScreen::Lock()
{
    SetPixels(frame.data());
}

void MemoryScreen::Unlock()
{
    SetPixels(nullptr);
}

void MemoryScreen::ResetSize()
{
    // For example, a 320 x 240 buffer is landscape; in the other orientation the surface is 240 x
    // 320.
    const bool upright = (Orientation() == Landscape) == IsLandscape();
    SetSize(upright ? Size(frameWidth, frameHeight) : Size(frameHeight, frameWidth));
}
