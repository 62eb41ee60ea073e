#pragma once

// The look of the items of a menu bar ("MenuBarItem" look class).
//
// Properties, besides those of Look (scaled by the design ratio; the default is not):
//   .ExtraSpace(N)   what an item adds to its caption's width; 10
//
// Drawing: a selected item is filled and outlined over its whole rectangle in the fill and pen
// colours of the appearance in use; the caption is drawn centred, unwrapped, in the look's font.
// The look is transparent unless its entry says otherwise, so that an unselected item shows the
// bar beneath it.

#include "ui/looks/Look.h"

class MenuBarItemLook : public Look
{
public:
    static constexpr const char* KindName = "MenuBarItem";

    MenuBarItemLook(const Appearance& parent, const Node& node);
    MenuBarItemLook(const MenuBarItemLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 ExtraSpace() const { return extraSpace; }

private:
    i16 extraSpace = 10;
};
