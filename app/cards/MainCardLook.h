#pragma once

// The look of the front end's cards (the look class "MainCard"): a look with one more colour,
// "Light". It draws no background: a highlighted card is washed in the light colour, a pressed one
// in the back colour with its edge in the fore colour, both at half opacity over what lies beneath.
//
// Defaults: fore (80, 160, 180), back (60, 120, 140), light (80, 120, 160). Record: ".Light(r, g, b)".

#include "ui/looks/Look.h"

class MainCardLook : public Look
{
public:
    static constexpr const char* KindName = "MainCard";

    MainCardLook(const Appearance& parent, const Node& node);
    MainCardLook(const MainCardLook& other) = default;
    ~MainCardLook() override = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    const Color& Light() const { return light; }

private:
    Color light;
};
