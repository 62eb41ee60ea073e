#pragma once

// The look of check boxes ("CheckBox" look class). So far it draws as a plain look; its own properties
// (Height, Space, Transparent) and its drawing come with the control.

#include "ui/looks/Look.h"

class CheckBoxLook : public Look
{
public:
    static constexpr const char* KindName = "CheckBox";

    CheckBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    CheckBoxLook(const CheckBoxLook& other) = default;

    const char* Kind() const override { return KindName; }
};
