#include "tests/media/support/PixelCanvas.h"

// A pitch of 0, or one not above the width, makes the stride equal the width. Width 10 with pitch
// 16 leaves 6 gap pixels per row, which are set to fill as well.
PixelCanvas::PixelCanvas(i16 width, i16 height, u16 fill, i16 pitch)
    : pixels(size_t(pitch > width ? pitch : width) * size_t(height), fill), stride(pitch > width ? pitch : width)
{
    SetSurface(pixels.data(), stride, Size(width, height));
}

void PixelCanvas::Fill(u16 value)
{
    // Overwrites the gaps too, not only the surface.
    for (u16& pixel : pixels)
        pixel = value;
}

class GuardedCanvas::Inner : public Canvas
{
public:
    Inner(u16* first, i16 pitch, i16 width, i16 height) { SetSurface(first, pitch, Size(width, height)); }
};

// Surrounds the surface with Band guard pixels on each side. The inner Canvas starts at the first
// pixel inside the band. For width 10 the pitch is 26 and the start is at 8*26 + 8 = 216.
GuardedCanvas::GuardedCanvas(i16 width, i16 height, u16 fill)
    : pixels(size_t(width + 2 * Band) * size_t(height + 2 * Band), GuardValue), width(width), height(height)
{
    const i16 pitch = i16(width + 2 * Band);
    for (i16 y = 0; y < height; ++y)
        for (i16 x = 0; x < width; ++x)
            pixels[size_t(y + Band) * size_t(pitch) + size_t(x + Band)] = fill;
    surface = new Inner(pixels.data() + size_t(Band) * size_t(pitch) + Band, pitch, width, height);
}

GuardedCanvas::~GuardedCanvas()
{
    delete surface;
}

bool GuardedCanvas::GuardsIntact() const
{
    const i32 pitch = width + 2 * Band;
    // Scans the whole buffer and skips the surface rectangle, so the band's corners are checked as
    // well.
    for (i32 y = 0; y < height + 2 * Band; ++y)
    {
        for (i32 x = 0; x < pitch; ++x)
        {
            const bool inside = x >= Band && y >= Band && x < Band + width && y < Band + height;
            if (!inside && pixels[size_t(y) * size_t(pitch) + size_t(x)] != GuardValue)
                return false;
        }
    }
    return true;
}

Canvas& GuardedCanvas::Surface()
{
    return *surface;
}
