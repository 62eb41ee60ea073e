/*
 * Defines the base drawing and transform behaviour. Put and Transform funnel into the two
 * transforms, which fall back on each other.
 */
#include "media/filters/Filter.h"

#include "foundation/datatree/Node.h"

#include <cstring>

Filter::Filter(const Node& node) : name(node.GetName()) {}

Filter* Filter::Clone() const
{
    return nullptr;
}

void Filter::PutColor(u16& destination, const Color& color)
{
    // The colour is copied so that the caller's value stays unchanged.
    Color copy(color);
    ApplyColor(copy);
    destination = copy.ToRGB565();
}

void Filter::PutPixel(u16& destination, u16 source)
{
    ApplyPixel(source);
    destination = source;
}

void Filter::ApplyColor(Color& color)
{
    u16 pixel = color.ToRGB565();
    ApplyPixel(pixel);
    color.SetRGB565(pixel);
}

void Filter::ApplyPixel(u16& pixel)
{
    Color color(pixel);
    ApplyColor(color);
    pixel = color.ToRGB565();
}

Color Filter::TransformColor(const Color& color)
{
    Color copy(color);
    ApplyColor(copy);
    return copy;
}

u16 Filter::TransformPixel(u16 pixel)
{
    ApplyPixel(pixel);
    return pixel;
}

bool Filter::Matches(const char* text) const
{
    // Pointer equality is tested first so that two nulls match, because strcmp needs both pointers
    // non-null.
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    return std::strcmp(name, text) == 0;
}
