#pragma once

// The look of the hint popup ("Hint" look class). So far it draws as a plain look; its own drawing
// comes with the control.

#include "ui/looks/Look.h"

class HintLook : public Look
{
public:
    static constexpr const char* KindName = "Hint";

    HintLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    HintLook(const HintLook& other) = default;

    const char* Kind() const override { return KindName; }
};
