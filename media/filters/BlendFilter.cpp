/*
 * Paints the operand under each drawn value and blends toward it at the filter's alpha.
 */
#include "media/filters/BlendFilter.h"

#include "foundation/datatree/Node.h"

BlendFilter::BlendFilter(const Node& node) : ColorFilter(node), alpha(u8(node.GetInteger(0, 128))) {}

void BlendFilter::PutColor(u16& destination, const Color& value)
{
    // Painting the operand first makes the result independent of the old destination pixel.
    destination = color.ToRGB565();
    Color::BlendOnto(destination, value, alpha);
}

void BlendFilter::PutPixel(u16& destination, u16 source)
{
    destination = color.ToRGB565();
    Color::BlendRGB565(destination, source, alpha);
}

void BlendFilter::ApplyColor(Color& value)
{
    // c + (((k - c) * alpha) >> 8): a signed product, and the shift rounds toward minus infinity.
    auto blend = [this](int c, int k) { return u8(c + (((k - c) * alpha) >> 8)); };
    // Example: alpha 128, component 200, operand 0 gives 200 + (−25600 >> 8) = 100.
    value.Set(blend(value.Red(), color.Red()), blend(value.Green(), color.Green()),
              blend(value.Blue(), color.Blue()));
}
