#pragma once

// Draws translucently: what is drawn is blended over the destination at the filter's alpha. The
// transforms are the identity. A node gives the alpha as its first value, 128 without values.

#include "media/filters/Filter.h"

class AlphaFilter : public Filter
{
public:
    explicit AlphaFilter(u8 alpha) : alpha(alpha) {}
    AlphaFilter(const char* name, u8 alpha) : Filter(name), alpha(alpha) {}
    explicit AlphaFilter(const Node& node);

    Filter* Clone() const override { return new AlphaFilter(alpha); }
    void PutColor(u16& destination, const Color& color) override { Color::BlendOnto(destination, color, alpha); }
    void PutPixel(u16& destination, u16 source) override { Color::BlendRGB565(destination, source, alpha); }
    void ApplyColor(Color&) override {}
    void ApplyPixel(u16&) override {}

    void SetAlpha(u8 newAlpha) { alpha = newAlpha; }
    u8 Alpha() const { return alpha; }

private:
    u8 alpha;
};

static_assert(ConcreteFilter<AlphaFilter>);
