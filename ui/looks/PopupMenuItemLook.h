#pragma once

// The look of the items of a popup menu ("PopupMenuItem" look class). So far it draws as a plain look;
// its own properties (Height, IconSpace, TextOffset, ExtraSpace, Separator, IconColor) and its drawing
// come with the control.

#include "ui/looks/Look.h"

class PopupMenuItemLook : public Look
{
public:
    static constexpr const char* KindName = "PopupMenuItem";

    PopupMenuItemLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    PopupMenuItemLook(const PopupMenuItemLook& other) = default;

    const char* Kind() const override { return KindName; }
};
