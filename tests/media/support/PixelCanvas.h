#pragma once

// A canvas over pixels of its own, for tests, benchmarks and fuzz targets. Rows may be wider than
// the surface (a pitch above the width), so that writes past a row's end show in the gap.

#include "media/canvas/Canvas.h"

#include <vector>

class PixelCanvas : public Canvas
{
public:
    PixelCanvas(i16 width, i16 height, u16 fill = 0, i16 pitch = 0);

    u16 At(i16 x, i16 y) const { return pixels[size_t(y) * size_t(stride) + size_t(x)]; }
    u16& At(i16 x, i16 y) { return pixels[size_t(y) * size_t(stride) + size_t(x)]; }
    void Fill(u16 value);
    // Every pixel of the buffer, the gaps beyond each row's end included.
    const std::vector<u16>& Buffer() const { return pixels; }

private:
    std::vector<u16> pixels;
    i16 stride;
};

// A canvas with a band of guard pixels around its surface: drawing must never touch them.
class GuardedCanvas
{
public:
    static constexpr u16 GuardValue = 0xA5A5;
    static constexpr i16 Band = 8;

    GuardedCanvas(i16 width, i16 height, u16 fill = 0);
    ~GuardedCanvas();

    GuardedCanvas(const GuardedCanvas&) = delete;
    GuardedCanvas& operator=(const GuardedCanvas&) = delete;

    Canvas& Surface();
    // True while every guard pixel still holds GuardValue.
    bool GuardsIntact() const;

private:
    class Inner;

    std::vector<u16> pixels;
    i16 width;
    i16 height;
    Inner* surface;
};
