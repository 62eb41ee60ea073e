#include "app/dialogs/GiftDialog.h"

#include "world/players/Player.h"

#include <algorithm>

namespace
{
constexpr BoundChild GiftDialogChildren[] = {
    {"Gift", true},
};
} // namespace

const ChildBindings GiftDialog::Bindings(GiftDialogChildren, &CommonDialog::Bindings);

GiftDialog::GiftDialog(const Node& node) : AmountDialog(node, "Gift", LastOption) {}

GiftDialog::~GiftDialog() = default;

u16 GiftDialog::Maximum(Player& current) const
{
    return std::min(current.GetStock().GetMoney(), WorldLimit("MaxGift"));
}

u32 GiftDialog::Send(Player& current, Player& target, u16 value)
{
    return current.Gift(&target, value);
}
