#pragma once

// Raises the destination by the operand: each component plus the operand's, at most 255. Drawing
// through it changes only what is already there (the colour or pixel drawn is ignored), which is
// how the map lights up lands.

#include "media/filters/ColorFilter.h"

class AddFilter : public ColorFilter
{
public:
    AddFilter() = default;
    explicit AddFilter(const char* name) : ColorFilter(name) {}
    explicit AddFilter(const Node& node) : ColorFilter(node) {}
    explicit AddFilter(const Color& color) : ColorFilter(color) {}

    Filter* Clone() const override { return new AddFilter(color); }
    void PutColor(u16& destination, const Color&) override { ApplyPixel(destination); }
    void PutPixel(u16& destination, u16) override { ApplyPixel(destination); }
    void ApplyColor(Color& value) override { value.AddSaturated(color); }
    void ApplyPixel(u16& pixel) override;
};

static_assert(ConcreteFilter<AddFilter>);
