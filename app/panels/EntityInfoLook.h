#pragma once

// The look of the entity panels ("EntityInfo"): the entity's icon and name, or with the panel's
// "ShowText" off the icon alone; nothing without an entity (size 0 x 0).
//
// The icon is drawn at the top left, the name after it and the look's icon space; the panel is
// sized to the name's font height and to its extra space, the icon, the icon space and the name.

#include "app/panels/InfoLook.h"

class EntityInfoLook : public InfoLook
{
public:
    static constexpr const char* KindName = "EntityInfo";

    using InfoLook::InfoLook;
    EntityInfoLook(const EntityInfoLook& other) = default;
    ~EntityInfoLook() override = default;

    void Draw(Component& component) override;
    void AutoSize(InfoPanel& panel) override;
    const char* Kind() const override { return KindName; }
};
