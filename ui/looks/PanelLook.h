#pragma once

// The look of panels ("Panel" look class). So far it draws as a plain look; its own drawing comes with
// the control.

#include "ui/looks/Look.h"

class PanelLook : public Look
{
public:
    static constexpr const char* KindName = "Panel";

    PanelLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    PanelLook(const PanelLook& other) = default;

    const char* Kind() const override { return KindName; }
};
