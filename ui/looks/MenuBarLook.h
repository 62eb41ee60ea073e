#pragma once

// The look of menu bars ("MenuBar" look class). So far it draws as a plain look; its own properties
// (Size) and its drawing come with the control.

#include "ui/looks/Look.h"

class MenuBarLook : public Look
{
public:
    static constexpr const char* KindName = "MenuBar";

    MenuBarLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    MenuBarLook(const MenuBarLook& other) = default;

    const char* Kind() const override { return KindName; }
};
