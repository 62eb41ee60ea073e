/*
 * Supplies the demand dialog's limit and sending step to the amount dialog: the limit comes from
 * the world alone, and the chosen amount goes to Player::Demand, whose result is returned.
 */
#include "app/dialogs/DemandDialog.h"

#include "app/controls/ValueControl.h"
#include "world/players/Player.h"

const BoundChild DemandDialog::BoundChildren[] = {
    RequiredChild<&DemandDialog::amount>("Demand"),
};

const ChildBindings DemandDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

DemandDialog::DemandDialog(const Node& node) : AmountDialog(node, LastOption) {}

DemandDialog::~DemandDialog() = default;

u16 DemandDialog::Maximum(Player&) const
{
    return WorldLimit("MaxDemand");
}

u32 DemandDialog::Send(Player& current, Player& target, u16 value)
{
    return current.Demand(&target, value);
}
