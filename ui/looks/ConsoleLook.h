#pragma once

// The look of the debug console ("Console" look class): the whole console filled with the fill
// colour, the output above the input line in the look's font and text colour, and the caret a
// block as wide as a space in the text colour. No properties of its own.

#include "ui/looks/Look.h"

class ConsoleLook : public Look
{
public:
    static constexpr const char* KindName = "Console";

    ConsoleLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ConsoleLook(const ConsoleLook& other) = default;

    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }
};
