#pragma once

// Brightens: each component below 128 doubles, the others go to the top. On pixels each field is
// expanded to 8 bits first and its top is the field's largest value (0xF8 for red and blue, 0xFC
// for green), so white stays white.

#include "media/filters/Filter.h"

class LightFilter : public Filter
{
public:
    LightFilter() = default;
    explicit LightFilter(const char* name) : Filter(name) {}
    explicit LightFilter(const Node& node) : Filter(node) {}

    Filter* Clone() const override { return new LightFilter(); }
    void ApplyColor(Color& color) override;
    void ApplyPixel(u16& pixel) override;
};

static_assert(ConcreteFilter<LightFilter>);
