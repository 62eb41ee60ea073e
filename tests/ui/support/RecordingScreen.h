#pragma once

// The display for the user-interface tests, benchmarks and fuzz targets: a screen canvas over a
// frame buffer in memory, `width` x `height` in the frame buffer's own rows (landscape when wider
// than high). Lock and Unlock nest as the device's display does: the outermost Lock hands the frame
// buffer in, the matching Unlock takes it away. Every copy onto the screen (Blit) is logged with
// its source rectangle and destination.

#include "media/canvas/ScreenCanvas.h"

#include <vector>

class RecordingScreen : public ScreenCanvas
{
public:
    struct Copy
    {
        const Canvas* source;
        Rect rect;
        Point to;
    };

    RecordingScreen(i16 width, i16 height, u16 fill = 0);

    void Lock() override;
    void Unlock() override;
    void ResetSize() override;
    void Blit(const Canvas& source, const Rect& rect, const Point& to) override;

    // The pixel at (x, y) of the surface, in the current orientation.
    u16 Pixel(i16 x, i16 y);
    // True when every pixel of the rectangle (surface coordinates) has the value.
    bool IsFilled(const Rect& rect, u16 pixel);
    void Fill(u16 pixel);

    // Copies logged since the last ClearLog, and the pixels they moved.
    const std::vector<Copy>& Copies() const { return copies; }
    u32 CopiedPixels() const;
    void ClearLog() { copies.clear(); }
    // Outermost Lock calls so far: drawing passes.
    u32 Passes() const { return passes; }
    i32 Depth() const { return depth; }

private:
    std::vector<u16> frame;
    i16 frameWidth;
    i16 frameHeight;
    i32 depth = 0;
    u32 passes = 0;
    std::vector<Copy> copies;
};
