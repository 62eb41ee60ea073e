#pragma once

// Scales each component by the operand's, taken as a fraction of 256: (c x k) >> 8. No default
// instance exists; only data builds one.

#include "media/filters/ColorFilter.h"

class ScaleFilter : public ColorFilter
{
public:
    ScaleFilter() = default;
    explicit ScaleFilter(const char* name) : ColorFilter(name) {}
    explicit ScaleFilter(const Node& node) : ColorFilter(node) {}
    explicit ScaleFilter(const Color& color) : ColorFilter(color) {}

    Filter* Clone() const override { return new ScaleFilter(color); }
    void ApplyColor(Color& value) override
    {
        value.Set(u8((value.Red() * color.Red()) >> 8), u8((value.Green() * color.Green()) >> 8),
                  u8((value.Blue() * color.Blue()) >> 8));
    }
};

static_assert(ConcreteFilter<ScaleFilter>);
