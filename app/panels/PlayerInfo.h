#pragma once

// The panel of a player: the icon of its character's nation and the character's name, drawn by
// the "PlayerInfo" look; without a player, the free-land entry.

#include "app/panels/InfoPanel.h"

class Player;

class PlayerInfo : public InfoPanel
{
public:
    static constexpr const char* ClassNameText = "PlayerInfo";

    PlayerInfo(Frame* parent, const Node& node);

    Player* GetPlayer() const { return player; }
    // None shows the free-land entry.
    void SetPlayer(Player* shown);
    // Lets the player go without repainting: what is drawn stays until something else repaints the
    // panel, which then shows the free-land entry. For a player about to be deleted while the
    // panel may still be on the screen (the program quits under an open dialog).
    void ForgetPlayer() { player = nullptr; }

protected:
    const char* LookKind() const override;

private:
    Player* player = nullptr;
};
