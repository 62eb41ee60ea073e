#pragma once

// The look of edit boxes ("EditBox" look class). So far it draws as a plain look; its own drawing
// comes with the control.

#include "ui/looks/Look.h"

class EditBoxLook : public Look
{
public:
    static constexpr const char* KindName = "EditBox";

    EditBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    EditBoxLook(const EditBoxLook& other) = default;

    const char* Kind() const override { return KindName; }
};
