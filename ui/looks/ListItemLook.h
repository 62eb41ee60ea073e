#pragma once

// The look of the items of a list box ("ListItem" look class): every item's height, the icon column
// and the text's indent, and the sound of a tap. A look made from a style entry starts transparent,
// so that the list box's background shows between the items.
//
// Properties, besides those of Look (sizes scaled by the design ratio; 0 by default):
//   .Height(N)       height of every item
//   .IconSpace(N)    width of the icon column when the list box shows icons
//   .TextOffset(N)   left indent of the text, after the icon column
//   .Sound(Bank.Sound)   played when an item is tapped; looked up again at a tap while it finds
//                    nothing, since the program's style is read before the world's sound banks
//
// Drawing (DrawItemRow): a selected item in the colours of the "Selected" appearance, the icon when
// the list box shows icons, the text after the icon column and the indent.

#include "ui/looks/ItemRow.h"
#include "ui/looks/Look.h"

class Sound;

class ListItemLook : public Look
{
public:
    static constexpr const char* KindName = "ListItem";

    ListItemLook(const Appearance& parent, const Node& node);
    ListItemLook(const ListItemLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 Height() const { return sizes.height; }
    i16 IconSpace() const { return sizes.iconSpace; }
    i16 TextOffset() const { return sizes.textOffset; }
    // The tap sound; null when the name finds none (yet).
    ::Sound* Sound() const;

private:
    ItemRowSizes sizes;
    const char* soundName = nullptr;
    mutable ::Sound* sound = nullptr;
};
