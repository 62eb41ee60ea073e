#pragma once

// A button that draws an icon of its icon family instead of drawing through its look: "Disabled"
// while disabled, else "Pressed" while down, else "Normal"; a state whose icon the family lacks
// shows nothing. With an icon "Mask" in the family, only the points where the mask is not black hit
// the button; without one the whole cell does. The button is as large as the family's cells.
//
// Record: the header is x, y, family (a set and family name, "System.Arrows"). It keeps every
// behaviour of Button; its look, when the style gives it one, supplies only the click sound.
//
// The family is not owned: it belongs to its picture set.

#include "ui/controls/Button.h"

class IconFamily;

class IconButton : public Button
{
public:
    IconButton(Frame* parent, i16 x, i16 y, IconFamily* family);
    IconButton(Frame* parent, const Node& node);

    // Whether the family's bitmap has alpha; false without a family.
    bool IsTransparent() const override;
    void ReadAlign(const Node& node) override;
    void DrawLook() override;
    bool HitTest(const Point& point) override;

    // Stores the family, takes its cell size (0 x 0 without one) and repaints.
    void SetIconFamily(IconFamily* newFamily);
    IconFamily* Family() const { return family; }

private:
    IconFamily* family = nullptr;
};
