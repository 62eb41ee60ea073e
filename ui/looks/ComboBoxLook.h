#pragma once

// The look of combo boxes ("ComboBox" look class). So far it draws as a plain look; its own properties
// (Height, IconSpace, TextOffset, ButtonBitmap) and its drawing come with the control.

#include "ui/looks/Look.h"

class ComboBoxLook : public Look
{
public:
    static constexpr const char* KindName = "ComboBox";

    ComboBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ComboBoxLook(const ComboBoxLook& other) = default;

    const char* Kind() const override { return KindName; }
};
