#pragma once

// The look of the player panels ("PlayerInfo"): the icon of the nation of the player's character
// and the character's name; without a player the world's "FreeLand" icon and the "World" text
// "FreeLand".
//
// The icon is drawn at the top left, the name after it and the look's icon space; the panel is
// sized to the name's font height and to its extra space, the icon, the icon space and the name.

#include "app/panels/InfoLook.h"

class PlayerInfoLook : public InfoLook
{
public:
    static constexpr const char* KindName = "PlayerInfo";

    using InfoLook::InfoLook;
    PlayerInfoLook(const PlayerInfoLook& other) = default;
    ~PlayerInfoLook() override = default;

    void Draw(Component& component) override;
    void AutoSize(InfoPanel& panel) override;
    const char* Kind() const override { return KindName; }
};
