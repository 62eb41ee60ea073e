#pragma once

// A bitmap of any pixel format, read from a plain test file: format (u8), width and height (i32),
// palette and alpha-entry counts (u16 each), then the palette entries (u16), the alpha entries and
// the rows exactly as the pixel block holds them. It lets the tests reach the formats no reader
// produces.

#include "media/pictures/Bitmap.h"

#include <vector>

class RawBitmap : public Bitmap
{
public:
    RawBitmap(const char* name, FileEntry* file) : Bitmap(name, file) {}

    bool ReadHeader(InStream& stream) override;
    bool ReadPixels(InStream& stream) override;

    int headerReads = 0;
    int pixelReads = 0;
    // Makes ReadPixels fail, as a damaged file does.
    bool failPixels = false;
};

struct RawPicture
{
    u32 format = Bitmap::RGB565;
    i32 width = 0;
    i32 height = 0;
    std::vector<u16> palette;
    std::vector<u8> alphas;
    std::vector<u8> rows; // every row's bytes, top row first

    std::vector<u8> Bytes() const;
};
