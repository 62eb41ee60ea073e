#pragma once

// The look of the items of a popup menu ("PopupMenuItem" look class), separators included.
//
// Properties, besides those of Look (sizes scaled by the design ratio; the defaults are not):
//   .IconColor(r, g, b)   the icon column's colour; black
//   .Height(N)            a captioned item's height; 0
//   .Separator(N)         a separator's height; 1
//   .IconSpace(N)         the icon column's width, left of the caption; 0
//   .TextOffset(N)        the caption's distance from the icon column; 0
//   .ExtraSpace(N)        what an item adds to its caption's width; 0
//
// Drawing, in the item's coordinates: a separator is a line along its top row, in the icon colour
// over the icon column and in the fore colour from there to the right edge. Any other item has its
// icon column filled in the icon colour; then a selected item is filled over its whole rectangle in
// the look's own back colour and outlined in the pen colour of the appearance in use, while an
// unselected one gets a line in that pen colour down the icon column's right edge. The icon is
// centred in the icon column; the caption is drawn left-aligned and unwrapped from the text offset
// after the column to the right edge, over the full height.
//
// The look is transparent unless its entry says otherwise: an unselected item shows the popup
// beneath it.

#include "media/color/Color.h"
#include "ui/looks/Look.h"

class PopupMenuItemLook : public Look
{
public:
    static constexpr const char* KindName = "PopupMenuItem";

    PopupMenuItemLook(const Appearance& parent, const Node& node);
    PopupMenuItemLook(const PopupMenuItemLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    const Color& IconColor() const { return iconColor; }
    i16 Height() const { return height; }
    i16 Separator() const { return separator; }
    i16 IconSpace() const { return iconSpace; }
    i16 TextOffset() const { return textOffset; }
    i16 ExtraSpace() const { return extraSpace; }

private:
    Color iconColor{0, 0, 0};
    i16 height = 0;
    i16 separator = 1;
    i16 iconSpace = 0;
    i16 textOffset = 0;
    i16 extraSpace = 0;
};
