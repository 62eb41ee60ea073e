#pragma once

// The look of the items of a list box ("ListItem" look class). So far it draws as a plain look; its
// own properties (Height, IconSpace, TextOffset, Sound) and its drawing come with the control.

#include "ui/looks/Look.h"

class ListItemLook : public Look
{
public:
    static constexpr const char* KindName = "ListItem";

    ListItemLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ListItemLook(const ListItemLook& other) = default;

    const char* Kind() const override { return KindName; }
};
