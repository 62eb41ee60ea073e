#pragma once

// Inverts: colours become 255 - c and pixels ~p. Drawing through it inverts the destination,
// whatever is drawn.

#include "media/filters/Filter.h"

class InverseFilter : public Filter
{
public:
    InverseFilter() = default;
    explicit InverseFilter(const char* name) : Filter(name) {}
    explicit InverseFilter(const Node& node) : Filter(node) {}

    Filter* Clone() const override { return new InverseFilter(); }
    void PutColor(u16& destination, const Color&) override { destination = u16(~destination); }
    void PutPixel(u16& destination, u16) override { destination = u16(~destination); }
    void ApplyColor(Color& color) override
    {
        color.Set(u8(255 - color.Red()), u8(255 - color.Green()), u8(255 - color.Blue()));
    }
    void ApplyPixel(u16& pixel) override { pixel = u16(~pixel); }
};

static_assert(ConcreteFilter<InverseFilter>);
