#pragma once

// The look of check boxes ("CheckBox" look class). With a bitmap it blits one row of a six-row
// strip, each row Height high: 0 unchecked, 1 checked, 2 and 3 the same pressed, 4 and 5 the same
// disabled (disabled wins over pressed). Without one it draws a box Height square, outlined in the
// pen colour with the border's widths (twice while pressed), with a square of the fore colour
// inside twice the border when checked; an opaque look first fills the whole control. The caption
// follows, left-aligned and vertically centred, after the box and the space. The look starts
// transparent.
//
// Properties, besides those of Look (scaled):
//   .Height(N)  the box's and the control's height and the strip's row height; the font's height
//   .Space(N)   gap between box and caption; 0

#include "ui/looks/Look.h"

class CheckBox;

class CheckBoxLook : public Look
{
public:
    static constexpr const char* KindName = "CheckBox";

    CheckBoxLook(const Appearance& parent, const Node& node);
    CheckBoxLook(const CheckBoxLook& other) = default;
    ~CheckBoxLook() override = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    // The given height, else the height of the look's font.
    i16 Height() const;
    i16 Space() const { return space; }
    // The box (the bitmap's width, else the height), the space and the caption's width.
    i16 PreferredWidth(const CheckBox& checkBox) const;

private:
    i16 BoxWidth() const;

    i16 height = 0;
    u8 heightGiven = 0;
    i16 space = 0;
};
