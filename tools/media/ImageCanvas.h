#pragma once

// A canvas over pixels of its own, all of one colour at first: what the media tool draws into.

#include "media/canvas/Canvas.h"

#include <vector>

class ImageCanvas : public Canvas
{
public:
    ImageCanvas(i16 width, i16 height, u16 fill) : pixels(size_t(width) * size_t(height), fill)
    {
        SetSurface(pixels.data(), width, Size(width, height));
    }

private:
    std::vector<u16> pixels;
};
