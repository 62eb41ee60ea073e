#pragma once

// The dialog that sends spies to rob the treasury kept in the fortress of the selected land. It
// shows the land, its owner, the player's spy skill, the chance and the price (the difficulty
// level's "RobberyCost"); acceptance is enabled only while the treasury pays the price and the land
// may be robbed (Player::MayRob). A robbery ends the turn, so the map screen asks first
// (MapScreen::ConfirmEndTurn); refused, or without a map screen, nothing is paid and the dialog
// stays open. Agreed, the dialog closes, the price is paid once and the robbery is tried
// (Player::Robbery, which reports the outcome and ends the turn).
//
// Required children: those of SpyDialog.

#include "app/dialogs/SpyDialog.h"
#include "foundation/CurrentInstance.h"

class RobberyDialog : public SpyDialog, public CurrentInstance<RobberyDialog>
{
public:
    explicit RobberyDialog(const Node& node);
    ~RobberyDialog() override;

    using CurrentInstance<RobberyDialog>::Current;

    void Accept() override;
    const Stock* Price(const Player& player) const override;

protected:
    u8 Chance(const Player& player, const Land& land) const override;
    bool Allowed(const Player& player, const Land& land) const override;
};
