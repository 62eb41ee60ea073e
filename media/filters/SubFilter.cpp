#include "media/filters/SubFilter.h"

void SubFilter::ApplyPixel(u16& pixel)
{
    // What Color(pixel).Subtracted(color) packs, without making the colours: each component as the
    // pixel holds it (low bits 0), less the operand's, at least 0.
    const int red = Color::RedOf(pixel) - color.Red();
    const int green = Color::GreenOf(pixel) - color.Green();
    const int blue = Color::BlueOf(pixel) - color.Blue();
    pixel = Color::Pack(u8(red > 0 ? red : 0), u8(green > 0 ? green : 0), u8(blue > 0 ? blue : 0));
}
