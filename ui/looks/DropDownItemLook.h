#pragma once

// The look of the items of a combo box's drop-down list ("DropDownItem" look class).
//
// Properties, besides those of Look (sizes scaled by the design ratio; 0 by default):
//   .Height(N)       height of every item
//   .IconSpace(N)    width of the icon column when the list shows icons
//   .TextOffset(N)   left indent of the text, after the icon column
//   .ExtraSpace(N)   added to the text's width in an item's preferred width (the list's width)
//
// Drawing (DrawItemRow): a selected item in the colours of the appearance in use (the "Selected"
// one), the icon when the list shows icons, the text after the icon column and the indent. A
// style gives the entry ".Transparent" so that the list's frame shows between the items.

#include "ui/looks/ItemRow.h"
#include "ui/looks/Look.h"

class DropDownItemLook : public Look
{
public:
    static constexpr const char* KindName = "DropDownItem";

    DropDownItemLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    DropDownItemLook(const DropDownItemLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 Height() const { return sizes.height; }
    i16 IconSpace() const { return sizes.iconSpace; }
    i16 TextOffset() const { return sizes.textOffset; }
    i16 ExtraSpace() const { return extraSpace; }

private:
    ItemRowSizes sizes;
    i16 extraSpace = 0;
};
