#pragma once

// Turns every colour grey: all three components become (red + green + blue) / 3.

#include "media/filters/Filter.h"

class GrayFilter : public Filter
{
public:
    GrayFilter() = default;
    explicit GrayFilter(const char* name) : Filter(name) {}
    explicit GrayFilter(const Node& node) : Filter(node) {}

    Filter* Clone() const override { return new GrayFilter(); }
    void ApplyColor(Color& color) override { color.MakeGray(); }
};

static_assert(ConcreteFilter<GrayFilter>);
