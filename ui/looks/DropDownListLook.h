#pragma once

// The look of a combo box's drop-down list ("DropDownList" look class). So far it draws as a plain
// look; its own drawing comes with the control.

#include "ui/looks/Look.h"

class DropDownListLook : public Look
{
public:
    static constexpr const char* KindName = "DropDownList";

    DropDownListLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    DropDownListLook(const DropDownListLook& other) = default;

    const char* Kind() const override { return KindName; }
};
