#pragma once

// The look of frames and forms without a look class of their own ("Frame" look class): a plain look of
// its own type, drawn as any look.

#include "ui/looks/Look.h"

class FrameLook : public Look
{
public:
    static constexpr const char* KindName = "Frame";

    FrameLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    FrameLook(const FrameLook& other) = default;

    const char* Kind() const override { return KindName; }
};
