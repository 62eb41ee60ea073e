#include "app/dialogs/AutoTradeDialog.h"

#include "ui/controls/CheckBox.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

const char* const AutoTradeDialog::Options[OptionCount] = {Player::SellUpkeepOption, Player::SellInputsOption,
                                                           Player::SellArmorOption, Player::BuyUpkeepOption,
                                                           Player::BuyInputsOption};

const BoundChild AutoTradeDialog::BoundChildren[] = {
    RequiredChild<CheckBox>(Player::SellUpkeepOption), RequiredChild<CheckBox>(Player::SellInputsOption),
    RequiredChild<CheckBox>(Player::SellArmorOption),  RequiredChild<CheckBox>(Player::BuyUpkeepOption),
    RequiredChild<CheckBox>(Player::BuyInputsOption),
};

const ChildBindings AutoTradeDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

AutoTradeDialog::AutoTradeDialog(const Node& node) : CommonDialog(node) {}

AutoTradeDialog::~AutoTradeDialog() = default;

void AutoTradeDialog::BindChildren()
{
    CommonDialog::BindChildren();
    for (u16 i = 0; i < OptionCount; ++i)
        boxes[i] = static_cast<CheckBox*>(FindChild(Options[i]));
}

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
