#pragma once

// The look of edit boxes ("EditBox" look class). Its bitmap is drawn over the box as a nine-part
// frame cut by the "Bevel" margins; without one the box is filled with the back colour (unless the
// look is transparent) and outlined in the pen colour as thick as the bevel margins. The text stays
// inside the "Border" margins: a single line from the first visible character, vertically
// centred, with the caret a vertical line in the pen colour; several lines wrapped from the top,
// with the caret a bar one line high. No properties of its own.

#include "ui/looks/Look.h"

class EditBoxLook : public Look
{
public:
    static constexpr const char* KindName = "EditBox";

    EditBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    EditBoxLook(const EditBoxLook& other) = default;

    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }
};
