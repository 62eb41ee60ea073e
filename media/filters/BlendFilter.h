#pragma once

// Tints towards the operand: the transforms move each colour toward the operand by alpha / 256
// (alpha 0 leaves the colour), and drawing first paints the destination with the operand and then
// blends what is drawn over it at alpha (alpha 0 thus paints the operand alone). The operand is
// black unless given.
//
// A node gives the operand by its values (one colour name or three components) and the alpha as
// its first value read as an integer (a colour name reads as 0), 128 without values.

#include "media/filters/ColorFilter.h"

class BlendFilter : public ColorFilter
{
public:
    explicit BlendFilter(u8 alpha) : alpha(alpha) {}
    BlendFilter(const char* name, u8 alpha) : ColorFilter(name), alpha(alpha) {}
    BlendFilter(const Color& color, u8 alpha) : ColorFilter(color), alpha(alpha) {}
    explicit BlendFilter(const Node& node);

    Filter* Clone() const override { return new BlendFilter(color, alpha); }
    void PutColor(u16& destination, const Color& value) override;
    void PutPixel(u16& destination, u16 source) override;
    void ApplyColor(Color& value) override;
    void ApplyPixel(u16& pixel) override { Color::BlendOnto(pixel, color, alpha); }

    void SetAlpha(u8 newAlpha) { alpha = newAlpha; }
    u8 Alpha() const { return alpha; }

private:
    u8 alpha;
};

static_assert(ConcreteFilter<BlendFilter>);
