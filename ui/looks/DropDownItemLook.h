#pragma once

// The look of the items of a combo box's drop-down list ("DropDownItem" look class). So far it draws
// as a plain look; its own properties (Height, IconSpace, TextOffset, ExtraSpace) and its drawing come
// with the control.

#include "ui/looks/Look.h"

class DropDownItemLook : public Look
{
public:
    static constexpr const char* KindName = "DropDownItem";

    DropDownItemLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    DropDownItemLook(const DropDownItemLook& other) = default;

    const char* Kind() const override { return KindName; }
};
