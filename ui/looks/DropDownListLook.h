#pragma once

// The look of a combo box's drop-down list ("DropDownList" look class), a popup form: the look's
// bitmap as a nine-part frame cut by its "Bevel" over the whole list, as every look draws it, with
// the items and the bar inside its "Border". It has no properties of its own.

#include "ui/looks/Look.h"

class DropDownListLook : public Look
{
public:
    static constexpr const char* KindName = "DropDownList";

    DropDownListLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    DropDownListLook(const DropDownListLook& other) = default;

    const char* Kind() const override { return KindName; }
};
