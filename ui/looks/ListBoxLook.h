#pragma once

// The look of list boxes ("ListBox" look class). So far it draws as a plain look; its own drawing
// comes with the control.

#include "ui/looks/Look.h"

class ListBoxLook : public Look
{
public:
    static constexpr const char* KindName = "ListBox";

    ListBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ListBoxLook(const ListBoxLook& other) = default;

    const char* Kind() const override { return KindName; }
};
