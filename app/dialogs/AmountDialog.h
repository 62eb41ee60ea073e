#pragma once

// The base of the gift and demand dialogs: an amount of money for another player, chosen with a
// value control between 1 and the subclass's maximum and proposed from the current player's
// option that remembers the last amount. The accept button is disabled while the amount is 0 (an
// empty range: no money to give, or no maximum in the world's settings). Accepting asks the
// confirmation of every diplomatic act (DiplomacyDialog::ConfirmAct), which closes every modal
// form, remembers the amount and sends it: the world ends the turn when it goes out.
//
// Required child (besides the common dialog's): the value control the subclass names.

#include "app/dialogs/CommonDialog.h"
#include "foundation/Types.h"

class Player;
class ValueControl;

class AmountDialog : public CommonDialog
{
public:
    ~AmountDialog() override;

    void BindChildren() override;
    // The range and the remembered amount for the current player, then the common dialog's show.
    void OnShow() override;
    void Accept() override;

    // Stores the addressed player (not owned) and runs the dialog until it is closed.
    void SetPlayer(Player* player);
    Player* GetOther() const { return other; }
    ValueControl* Amount() const { return amount; }

protected:
    // The player option that remembers the amount.
    AmountDialog(const Node& node, const char* optionName);

    // The largest amount the current player may choose.
    virtual u16 Maximum(Player& current) const = 0;
    // Sends the amount to the other player; non-zero when it went out.
    virtual u32 Send(Player& current, Player& target, u16 value) = 0;

    // An integer of the world's settings within 0 .. 65535; 0 without a world or the setting.
    static u16 WorldLimit(const char* name);
    // The dialog of the game's form cache, made ready and run for the player.
    static void Run(const char* formName, Player* player);

    // The value control, which each dialog's table binds under its own name.
    ValueControl* amount = nullptr;

private:
    // The accept button follows the amount.
    void UpdateAccept();

    const char* optionName;
    Player* other = nullptr;
};
