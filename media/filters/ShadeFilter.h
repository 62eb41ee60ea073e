#pragma once

// Darkens to half: each component c >> 1; on pixels the half mask halves all three fields at once.

#include "media/filters/Filter.h"

class ShadeFilter : public Filter
{
public:
    ShadeFilter() = default;
    explicit ShadeFilter(const char* name) : Filter(name) {}
    explicit ShadeFilter(const Node& node) : Filter(node) {}

    Filter* Clone() const override { return new ShadeFilter(); }
    void ApplyColor(Color& color) override
    {
        color.Set(u8(color.Red() >> 1), u8(color.Green() >> 1), u8(color.Blue() >> 1));
    }
    void ApplyPixel(u16& pixel) override { pixel = u16((pixel & 0xF7DF) >> 1); }
};

static_assert(ConcreteFilter<ShadeFilter>);
