#pragma once

// The amount of money to give another player: at most what the current player holds and the
// world's setting "MaxGift" allow. The money is paid at once and reaches the other player at its
// next turn start. The player's option "LastGift" remembers the last amount (1 at first).
// Required child (besides the common dialog's): the value control "Gift". See AmountDialog.

#include "app/dialogs/AmountDialog.h"
#include "foundation/CurrentInstance.h"

class GiftDialog : public AmountDialog, public CurrentInstance<GiftDialog>
{
public:
    static constexpr const char* LastOption = "LastGift";

    explicit GiftDialog(const Node& node);
    ~GiftDialog() override;

    using CurrentInstance<GiftDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // The dialog of the game's form cache, made ready and run for the player.
    static void Run(Player* player) { AmountDialog::Run("GiftDialog", player); }

protected:
    u16 Maximum(Player& current) const override;
    u32 Send(Player& current, Player& target, u16 value) override;
};
