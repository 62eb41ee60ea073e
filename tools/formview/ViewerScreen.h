#pragma once

// The screen of the form viewer's headless runs and of the golden-picture tests: a screen canvas
// over a frame buffer in memory, `width` x `height` in the frame buffer's own rows (landscape when
// wider than high), turned by the orientation as the device's display is.

#include "media/canvas/ScreenCanvas.h"

#include <vector>

class ViewerScreen : public ScreenCanvas
{
public:
    ViewerScreen(i16 width, i16 height);

    void Lock() override;
    void Unlock() override;
    void ResetSize() override;

    // The pixel at (x, y) in the current orientation; 0 outside.
    u16 Pixel(i16 x, i16 y);

private:
    std::vector<u16> frame;
    i16 frameWidth;
    i16 frameHeight;
    i32 depth = 0;
};
