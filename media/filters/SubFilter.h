#pragma once

// Lowers the destination by the operand: each component minus the operand's, at least 0. Like the
// add filter it ignores what is drawn and changes only what is there.

#include "media/filters/ColorFilter.h"

class SubFilter : public ColorFilter
{
public:
    SubFilter() = default;
    explicit SubFilter(const char* name) : ColorFilter(name) {}
    explicit SubFilter(const Node& node) : ColorFilter(node) {}
    explicit SubFilter(const Color& color) : ColorFilter(color) {}

    Filter* Clone() const override { return new SubFilter(color); }
    void PutColor(u16& destination, const Color&) override { ApplyPixel(destination); }
    void PutPixel(u16& destination, u16) override { ApplyPixel(destination); }
    void ApplyColor(Color& value) override { value.SubtractSaturated(color); }
    void ApplyPixel(u16& pixel) override;
};

static_assert(ConcreteFilter<SubFilter>);
