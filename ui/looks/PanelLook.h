#pragma once

// The look of panels ("Panel" look class). It starts opaque, whatever the appearance it copies:
// a panel covers its whole rectangle, with the bitmap as a nine-part frame cut by the look's
// "Bevel" margins, or else with the fill colour. ".Transparent", ".Opacity" and the other
// appearance properties of its entry still apply. No properties of its own.

#include "ui/looks/Look.h"

class PanelLook : public Look
{
public:
    static constexpr const char* KindName = "Panel";

    PanelLook(const Appearance& parent, const Node& node);
    PanelLook(const PanelLook& other) = default;

    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }
};
