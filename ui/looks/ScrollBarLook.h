#pragma once

// The look of scroll bars ("ScrollBar" look class). So far it draws as a plain look; its own
// properties (Size, Side, Horizontal, Vertical) and its drawing come with the control.

#include "ui/looks/Look.h"

class ScrollBarLook : public Look
{
public:
    static constexpr const char* KindName = "ScrollBar";

    ScrollBarLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ScrollBarLook(const ScrollBarLook& other) = default;

    const char* Kind() const override { return KindName; }
};
