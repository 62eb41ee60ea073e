/*
 * Keeps the shown player and updates the panel each time it is set; the PlayerInfo look does the
 * drawing.
 */
#include "app/panels/PlayerInfo.h"

#include "app/panels/PlayerInfoLook.h"

PlayerInfo::PlayerInfo(Frame* parent, const Node& node) : InfoPanel(parent, node) {}

void PlayerInfo::SetPlayer(Player* shown)
{
    player = shown;
    UpdateInfo();
}

const char* PlayerInfo::LookKind() const
{
    return PlayerInfoLook::KindName;
}
