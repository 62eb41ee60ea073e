/*
 * Draws a two-line etched edge along the side of the parent it is docked to. The constructor given
 * a style fixes the thickness at once; a bevel built from a record takes its style, alignment and
 * thickness when ReadAlign runs.
 */
#include "ui/controls/Bevel.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/color/Color.h"

#include <cstring>

namespace
{
constexpr i16 Thickness = 2;
constexpr u8 LineOpacity = 20;
} // namespace

Bevel::Bevel(Frame* parent, Alignment align, BevelStyle style) : Component(parent, align), style(style)
{
    className = "Bevel";
    TakeThickness();
}

Bevel::Bevel(Frame* parent, const Node& node) : Component(parent, node)
{
    className = "Bevel";
}

void Bevel::ReadAlign(const Node& node)
{
    const char* styleName = node.GetText(1);
    style = styleName && std::strcmp(styleName, "bsRaised") == 0 ? bsRaised : bsLowered;
    // The alignment is set before TakeThickness, which reads it.
    SetAlign(node.GetAlignment(0, alNone));
    TakeThickness();
}

void Bevel::TakeThickness()
{
    if (align == alTop || align == alBottom)
        SetHeight(Thickness);
    else if (align == alLeft || align == alRight)
        SetWidth(Thickness);
}

void Bevel::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    const bool horizontal = align == alTop || align == alBottom;
    if (!canvas || !(horizontal || align == alLeft || align == alRight))
        return;
    canvas->SetOpacity(LineOpacity);
    // Raised puts black on row or column 1 and white on 0; lowered swaps them.
    const i16 black = style == bsRaised ? 1 : 0;
    const i16 white = i16(1 - black);
    canvas->SetPenColor(Color(0, 0, 0));
    if (horizontal)
        canvas->HLine(0, black, size.width);
    else
        canvas->VLine(black, 0, size.height);
    canvas->SetPenColor(Color(255, 255, 255));
    if (horizontal)
        canvas->HLine(0, white, size.width);
    else
        canvas->VLine(white, 0, size.height);
    // Full opacity is restored for whatever the canvas draws next.
    canvas->SetOpacity(255);
}
