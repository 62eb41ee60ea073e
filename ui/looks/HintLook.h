#pragma once

// The look of the hint popup ("Hint" look class): at the hint's own opacity, the bitmap as a
// nine-part frame cut by the bevel (or the fill colour without one), and the text centred and
// wrapped inside the border, vertically centred, in the look's font. A bitmap with alpha makes the
// look see-through, and such a hint fades out at the end of its time. No properties of its own.

#include "ui/looks/Look.h"

class HintLook : public Look
{
public:
    static constexpr const char* KindName = "Hint";

    HintLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    HintLook(const HintLook& other) = default;
    ~HintLook() override = default;

    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }
};
