#pragma once

// The dialog that sends scouts to learn the garrison of the selected land. It shows the land, its
// owner, the player's spy skill, the chance and the price (the difficulty level's "ScoutCost");
// acceptance is enabled only while the treasury pays the price. Accepted, the dialog closes, the
// price is paid once for the attempt and the scouts go (Player::Scout; a land with a fortress is
// never scouted). A failure shows "ScoutFailure" and, while the treasury pays for one more
// attempt, the dialog comes back (Run); a success shows the scouting success dialog.
//
// Required children: those of SpyDialog.

#include "app/dialogs/SpyDialog.h"
#include "foundation/CurrentInstance.h"

class ScoutDialog : public SpyDialog, public CurrentInstance<ScoutDialog>
{
public:
    explicit ScoutDialog(const Node& node);
    ~ScoutDialog() override;

    using CurrentInstance<ScoutDialog>::Current;

    // Opens the dialog modally, again after every failed attempt that the treasury can repeat; the
    // dialog is held meanwhile, so that its closings never release it.
    void Run();
    void Accept() override;
    const Stock* Price(const Player& player) const override;
    // Whether a failed attempt asked for one more showing.
    bool Again() const { return again != 0; }

protected:
    u8 Chance(const Player& player, const Land& land) const override;

private:
    u8 again = 0;
};
