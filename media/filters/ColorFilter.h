#pragma once

// The base of the filters that work with a colour operand (add, subtract, scale, glass, blend). The
// operand is black unless given; a node gives it by Color::ReadProperty of its values.

#include "media/filters/Filter.h"

class ColorFilter : public Filter
{
public:
    // Copies red, green and blue into the operand.
    virtual void SetColor(const Color& newColor) { color.Assign(newColor); }
    const Color& GetColor() const { return color; }

protected:
    ColorFilter() = default;
    explicit ColorFilter(const char* name) : Filter(name) {}
    explicit ColorFilter(const Color& color) : color(color) {}
    explicit ColorFilter(const Node& node);

    Color color;
};
