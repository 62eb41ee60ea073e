#pragma once

// The amount of money to demand of another player: at most the world's setting "MaxDemand",
// whatever the current player holds. The player's option "LastDemand" remembers the last amount
// (1 at first). Required child (besides the common dialog's): the value control "Demand". See
// AmountDialog.

#include "app/dialogs/AmountDialog.h"
#include "foundation/CurrentInstance.h"

class DemandDialog : public AmountDialog, public CurrentInstance<DemandDialog>
{
public:
    static constexpr const char* LastOption = "LastDemand";

    explicit DemandDialog(const Node& node);
    ~DemandDialog() override;

    using CurrentInstance<DemandDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // The dialog of the game's form cache, made ready and run for the player.
    static void Run(Player* player) { AmountDialog::Run("DemandDialog", player); }

protected:
    u16 Maximum(Player& current) const override;
    u32 Send(Player& current, Player& target, u16 value) override;
};
