#pragma once

// An array of colours by 8-bit index, all black when made. It holds an entry for every index a
// u8 can give, whatever count it was made with, so no index reads outside it.

#include "foundation/Types.h"
#include "media/color/Color.h"

class ColorPalette
{
public:
    explicit ColorPalette(u16 count = 256);
    ~ColorPalette();

    ColorPalette(const ColorPalette&) = delete;
    ColorPalette& operator=(const ColorPalette&) = delete;

    Color* Entry(u8 index) { return &colors[index]; }
    const Color* Entry(u8 index) const { return &colors[index]; }
    void Set(u8 index, const Color& color) { colors[index].Assign(color); }

private:
    Color* colors;
};
