#pragma once

// The look of the land panels ("LandInfo"): the world's "Fortress" icon for a land with a
// fortress, else its "Land" icon, and the land's name; nothing without a land (size 0 x 0).
//
// The icon is drawn at the top left, the name after it and the look's icon space; the panel is
// sized to the name's font height and to its extra space, the icon, the icon space and the name.

#include "app/panels/InfoLook.h"

class LandInfoLook : public InfoLook
{
public:
    static constexpr const char* KindName = "LandInfo";

    using InfoLook::InfoLook;
    LandInfoLook(const LandInfoLook& other) = default;
    ~LandInfoLook() override = default;

    void Draw(Component& component) override;
    void AutoSize(InfoPanel& panel) override;
    const char* Kind() const override { return KindName; }
};
