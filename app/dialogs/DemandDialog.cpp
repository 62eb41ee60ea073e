#include "app/dialogs/DemandDialog.h"

#include "world/players/Player.h"

namespace
{
constexpr BoundChild DemandDialogChildren[] = {
    {"Demand", true},
};
} // namespace

const ChildBindings DemandDialog::Bindings(DemandDialogChildren, &CommonDialog::Bindings);

DemandDialog::DemandDialog(const Node& node) : AmountDialog(node, "Demand", LastOption) {}

DemandDialog::~DemandDialog() = default;

u16 DemandDialog::Maximum(Player&) const
{
    return WorldLimit("MaxDemand");
}

u32 DemandDialog::Send(Player& current, Player& target, u16 value)
{
    return current.Demand(&target, value);
}
