#pragma once

// A picture of the screen as the golden pictures and the programs' screenshots keep it: RGB565
// pixels, written to and read from PNG files as 8-bit RGB with each component widened without bit
// replication (the low bits stay 0, as Color unpacks them), so that a file read back gives exactly
// the pixels written. The PNG bytes depend on the pixels only: no time or text chunks.

#include "foundation/Types.h"
#include "foundation/geometry/Rect.h"

#include <string>
#include <vector>

struct ScreenImage
{
    i16 width = 0;
    i16 height = 0;
    std::vector<u16> pixels; // row by row from the top

    // The colour of the pixel as 8-bit components (low bits 0).
    u8 Red(i16 x, i16 y) const;
    u8 Green(i16 x, i16 y) const;
    u8 Blue(i16 x, i16 y) const;
    bool WritePng(const std::string& path) const;
    // False when the file cannot be read as a PNG picture.
    bool ReadPng(const std::string& path);
};

// Where two pictures differ: the number of differing pixels and their bounding box. Pictures of
// different sizes differ everywhere (count = the larger picture's pixels, box = its whole).
struct ImageDifference
{
    u32 count = 0;
    Rect box;

    static ImageDifference Between(const ScreenImage& actual, const ScreenImage& expected);
    // The actual picture dimmed, with every differing pixel in pure red.
    static ScreenImage Marked(const ScreenImage& actual, const ScreenImage& expected);
};
