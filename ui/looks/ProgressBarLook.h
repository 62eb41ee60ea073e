#pragma once

// The look of progress bars ("ProgressBar" look class). So far it draws as a plain look; its own
// properties (Shadow) and its drawing come with the control.

#include "ui/looks/Look.h"

class ProgressBarLook : public Look
{
public:
    static constexpr const char* KindName = "ProgressBar";

    ProgressBarLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ProgressBarLook(const ProgressBarLook& other) = default;

    const char* Kind() const override { return KindName; }
};
