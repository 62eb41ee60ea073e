/*
 * Mirrors five of the current player's boolean options into check boxes. The Options table and the
 * bound children share one order, so index i links a box to its option. OnShow reads the options,
 * showing an unset one unchecked, and Accept writes each bound box back after closing.
 */
#include "app/dialogs/AutoTradeDialog.h"

#include "ui/controls/CheckBox.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

// This must stay in the order of BoundChildren, since both are indexed by the same i.
const char* const AutoTradeDialog::Options[OptionCount] = {Player::SellUpkeepOption, Player::SellInputsOption,
                                                           Player::SellArmorOption, Player::BuyUpkeepOption,
                                                           Player::BuyInputsOption};

const BoundChild AutoTradeDialog::BoundChildren[] = {
    RequiredChild<&AutoTradeDialog::boxes, 0>(Player::SellUpkeepOption),
    RequiredChild<&AutoTradeDialog::boxes, 1>(Player::SellInputsOption),
    RequiredChild<&AutoTradeDialog::boxes, 2>(Player::SellArmorOption),
    RequiredChild<&AutoTradeDialog::boxes, 3>(Player::BuyUpkeepOption),
    RequiredChild<&AutoTradeDialog::boxes, 4>(Player::BuyInputsOption),
};

const ChildBindings AutoTradeDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

AutoTradeDialog::AutoTradeDialog(const Node& node) : CommonDialog(node) {}

AutoTradeDialog::~AutoTradeDialog() = default;

void AutoTradeDialog::OnShow()
{
    CommonDialog::OnShow();
    Player* player = CurrentPlayer();
    for (u16 i = 0; i < OptionCount; ++i)
        if (boxes[i])
            boxes[i]->SetChecked(player && player->GetOptions().GetBoolean(Options[i], false));
}

void AutoTradeDialog::Accept()
{
    Player* player = CurrentPlayer();
    Close();
    if (!player)
        return;
    for (u16 i = 0; i < OptionCount; ++i)
        if (boxes[i])
            player->GetOptions().SetBoolean(Options[i], boxes[i]->IsChecked());
}
