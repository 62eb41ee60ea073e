#pragma once

// The look of popup menus ("PopupMenu" look class). So far it draws as a plain look; its own drawing
// comes with the control.

#include "ui/looks/Look.h"

class PopupMenuLook : public Look
{
public:
    static constexpr const char* KindName = "PopupMenu";

    PopupMenuLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    PopupMenuLook(const PopupMenuLook& other) = default;

    const char* Kind() const override { return KindName; }
};
