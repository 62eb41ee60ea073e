#pragma once

// The look of the debug console ("Console" look class). So far it draws as a plain look; its own
// drawing comes with the control.

#include "ui/looks/Look.h"

class ConsoleLook : public Look
{
public:
    static constexpr const char* KindName = "Console";

    ConsoleLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ConsoleLook(const ConsoleLook& other) = default;

    const char* Kind() const override { return KindName; }
};
