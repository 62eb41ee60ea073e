#pragma once

// The look of popup menus ("PopupMenu" look class). It has no properties of its own: its bitmap is
// drawn over the whole popup as a nine-part frame cut by the bevel (without one, it draws as a
// plain look), and its border keeps the items off the popup's edges.

#include "ui/looks/Look.h"

class PopupMenuLook : public Look
{
public:
    static constexpr const char* KindName = "PopupMenu";

    PopupMenuLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    PopupMenuLook(const PopupMenuLook& other) = default;

    const char* Kind() const override { return KindName; }
};
