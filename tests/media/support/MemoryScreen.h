#pragma once

// A screen canvas over a frame buffer in memory, for tests and benchmarks: the display of a device
// whose frame buffer is `frameWidth` pixels a row and `frameHeight` rows, laid out landscape when
// it is wider than high. The surface is the frame buffer, turned when the orientation differs from
// the layout; Lock hands the frame buffer in, Unlock takes it away, as the device's display does.

#include "media/canvas/ScreenCanvas.h"

#include <vector>

class MemoryScreen : public ScreenCanvas
{
public:
    MemoryScreen(i16 frameWidth, i16 frameHeight, u16 fill = 0);

    void Lock() override;
    void Unlock() override;
    void ResetSize() override;

    // A pixel of the frame buffer, in the frame buffer's own rows.
    u16 Frame(i16 x, i16 y) const { return frame[size_t(y) * size_t(frameWidth) + size_t(x)]; }
    const std::vector<u16>& FrameBuffer() const { return frame; }
    i16 FrameWidth() const { return frameWidth; }
    i16 FrameHeight() const { return frameHeight; }

private:
    std::vector<u16> frame;
    i16 frameWidth;
    i16 frameHeight;
};
