#pragma once

// Looks through tinted glass: every colour or pixel becomes the average of itself and the operand,
// halved first (so no carries pass between the fields of a pixel).

#include "media/filters/ColorFilter.h"

class GlassFilter : public ColorFilter
{
public:
    GlassFilter() = default;
    explicit GlassFilter(const char* name) : ColorFilter(name) {}
    explicit GlassFilter(const Node& node) : ColorFilter(node) {}
    explicit GlassFilter(const Color& color) : ColorFilter(color) {}

    Filter* Clone() const override { return new GlassFilter(color); }
    // The packed colour averaged with the packed operand, on the pixel's fields.
    void PutColor(u16& destination, const Color& value) override { destination = Glassed(value.ToRGB565()); }
    void ApplyColor(Color& value) override
    {
        value.Set(u8((value.Red() >> 1) + (color.Red() >> 1)), u8((value.Green() >> 1) + (color.Green() >> 1)),
                  u8((value.Blue() >> 1) + (color.Blue() >> 1)));
    }
    void ApplyPixel(u16& pixel) override { pixel = Glassed(pixel); }

private:
    u16 Glassed(u16 pixel) const { return u16(((pixel & 0xF7DF) >> 1) + ((color.ToRGB565() & 0xF7DF) >> 1)); }
};

static_assert(ConcreteFilter<GlassFilter>);
