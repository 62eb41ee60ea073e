#pragma once

// The look of combo boxes ("ComboBox" look class): the field, its drop button's picture and where the
// selected item's icon and text go.
//
// Properties, besides those of Look (sizes scaled by the design ratio; 0 by default):
//   .IconSpace(N)        width of the icon column when the list shows icons
//   .TextOffset(N)       left indent of the text, before the icon column
//   .ButtonBitmap(Set.Picture)   the drop button's strip (normal, pressed, disabled frames); a
//                        name that finds nothing leaves the button without a picture
//
// Drawing: the bitmap as a nine-part frame cut by "Bevel" over the whole box (without a bitmap an
// opaque look fills as every look does, a see-through one draws nothing); then, when an item is
// selected, its text in the look's font, left-aligned and unwrapped, in the box's client rectangle
// (what the drop button leaves) moved right by the indent and the icon column, centred over the
// whole height inside the border; in the item look's text colour while the box and the item are
// enabled, else in the "Disabled" appearance's (when there is one). With icons shown, the item's icon
// centred in the icon column at the client rectangle's left.
//
// The picture belongs to its picture set.

#include "ui/looks/Look.h"

class Picture;

class ComboBoxLook : public Look
{
public:
    static constexpr const char* KindName = "ComboBox";

    ComboBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ComboBoxLook(const ComboBoxLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 IconSpace() const { return iconSpace; }
    i16 TextOffset() const { return textOffset; }
    Picture* ButtonBitmap() const { return buttonBitmap; }

private:
    i16 iconSpace = 0;
    i16 textOffset = 0;
    Picture* buttonBitmap = nullptr;
};
