#include "media/filters/AddFilter.h"

void AddFilter::ApplyPixel(u16& pixel)
{
    // What Color(pixel).Added(color) packs, without making the colours: each component as the
    // pixel holds it (low bits 0), plus the operand's, at most 255.
    const int red = Color::RedOf(pixel) + color.Red();
    const int green = Color::GreenOf(pixel) + color.Green();
    const int blue = Color::BlueOf(pixel) + color.Blue();
    pixel =
        Color::Pack(u8(red < 255 ? red : 255), u8(green < 255 ? green : 255), u8(blue < 255 ? blue : 255));
}
