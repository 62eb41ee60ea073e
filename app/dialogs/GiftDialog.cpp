/*
 * Supplies the amount dialog's two hooks for gifts: the cap is the smaller of the current player's
 * money and the world limit "MaxGift", and sending hands the chosen amount to Player::Gift.
 */
#include "app/dialogs/GiftDialog.h"

#include "app/controls/ValueControl.h"
#include "world/players/Player.h"

#include <algorithm>

const BoundChild GiftDialog::BoundChildren[] = {
    RequiredChild<&GiftDialog::amount>("Gift"),
};

const ChildBindings GiftDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

GiftDialog::GiftDialog(const Node& node) : AmountDialog(node, LastOption) {}

GiftDialog::~GiftDialog() = default;

// Example: a player holding 300 under a MaxGift of 200 may give at most 200.
u16 GiftDialog::Maximum(Player& current) const
{
    return std::min(current.GetStock().GetMoney(), WorldLimit("MaxGift"));
}

u32 GiftDialog::Send(Player& current, Player& target, u16 value)
{
    return current.Gift(&target, value);
}
