#pragma once

// A two-pixel etched line docked along an edge of its parent, drawn without a look: one row (or
// column) black and one white, both blended at opacity 20 over what lies behind. A raised bevel
// has its white line first (top or left), a lowered one its black line. Docked alTop or alBottom it
// is 2 pixels high, alLeft or alRight 2 wide; any other Align keeps its size and draws nothing.
//
// Record: the header is the Align (default alNone) and the style, "bsRaised" or "bsLowered" (any
// other text, or none, gives lowered); no position or size.

#include "ui/components/Component.h"

enum BevelStyle : u32
{
    bsLowered = 0,
    bsRaised = 1,
};

class Bevel : public Component
{
public:
    Bevel(Frame* parent, Alignment align, BevelStyle style);
    Bevel(Frame* parent, const Node& node);

    void ReadAlign(const Node& node) override;
    void DrawLook() override;
    // Always: it blends over what lies behind it.
    bool IsTransparent() const override { return true; }

    BevelStyle Style() const { return style; }

private:
    // The thickness rule: 2 across the edge it is docked to.
    void TakeThickness();

    BevelStyle style = bsLowered;
};
