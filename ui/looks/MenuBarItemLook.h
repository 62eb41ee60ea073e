#pragma once

// The look of the items of a menu bar ("MenuBarItem" look class). So far it draws as a plain look; its
// own properties (ExtraSpace) and its drawing come with the control.

#include "ui/looks/Look.h"

class MenuBarItemLook : public Look
{
public:
    static constexpr const char* KindName = "MenuBarItem";

    MenuBarItemLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    MenuBarItemLook(const MenuBarItemLook& other) = default;

    const char* Kind() const override { return KindName; }
};
