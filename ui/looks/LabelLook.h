#pragma once

// The look of labels ("Label" look class). So far it draws as a plain look; its own properties
// (IconSpace, Shadow, ShadowOpacity) and its drawing come with the control.

#include "ui/looks/Look.h"

class LabelLook : public Look
{
public:
    static constexpr const char* KindName = "Label";

    LabelLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    LabelLook(const LabelLook& other) = default;

    const char* Kind() const override { return KindName; }
};
