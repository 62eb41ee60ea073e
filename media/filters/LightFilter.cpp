/*
 * Brightens colours and packed pixels by doubling each component below 128 and raising every other
 * component to a given top.
 */
#include "media/filters/LightFilter.h"

namespace
{
u8 Lighter(u8 component, u8 top)
{
    // For example, 100 gives 200, and 130 gives the top.
    return component < 128 ? u8(component * 2) : top;
}
} // namespace

void LightFilter::ApplyColor(Color& color)
{
    color.Set(Lighter(color.Red(), 255), Lighter(color.Green(), 255), Lighter(color.Blue(), 255));
}

void LightFilter::ApplyPixel(u16& pixel)
{
    pixel = Color::Pack(Lighter(Color::RedOf(pixel), 0xF8), Lighter(Color::GreenOf(pixel), 0xFC),
                        Lighter(Color::BlueOf(pixel), 0xF8));
}
