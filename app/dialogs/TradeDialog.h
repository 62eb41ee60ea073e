#pragma once

// The dialog that sells and buys at the player's own market during the turn. One trade control per
// tradable supply (found by class anywhere in the record) sets an amount to sell or to buy; while
// the amounts change the dialog shows the money, goods and market stock as the trade would leave
// them (Player::ProjectTrade, the very test Player::Trade applies, so nothing changes before
// acceptance) and keeps every control within what the player owns, what the market holds, what
// the money pays and what a supply may hold at most ("MaxQuantity"). A supply the market quotes no
// price for cannot be traded: its spins stay disabled.
//
// "AutoCheck" shows the player's own option "AutoTrade" (the automatic trade at each turn start)
// and sets it on acceptance; acceptance is enabled once an amount is entered or the check differs
// from the option. Accepted, the dialog closes, the trade is made (Player::Trade) and the map
// screen's treasury refreshes; the turn goes on.
//
// Actions: "UpdateControls" (the trade controls' "Default" events connect to it, and the check
// box's is connected at load) and "ShowAutoTrade" (the automatic-trade dialog, modally).
//
// Required children: "MoneyInfo", "StockInfo" (supplies panels of the projected treasury: the
// money, and every other supply), "MarketInfo" (a supplies panel of the projected market) and
// "AutoCheck" (a check box).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"
#include "world/economy/Stock.h"

class CheckBox;
class Player;
class SuppliesInfo;
class TradeControl;

class TradeDialog : public CommonDialog, public CurrentInstance<TradeDialog>
{
public:
    explicit TradeDialog(const Node& node);
    ~TradeDialog() override;

    using CurrentInstance<TradeDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    void OnShow() override;
    void Accept() override;

    void UpdateControls();
    void ShowAutoTrade();

    const Stock& Projected() const { return projected; }
    const Stock& Market() const { return market; }
    const Stock& Sold() const { return sold; }
    const Stock& Bought() const { return bought; }
    const PointerArray<TradeControl>& Controls() const { return tradeControls; }
    // Whether the entered trade would be accepted, at the last update.
    bool IsFeasible() const { return feasible != 0; }

private:
    // The limits and spins of one control against the projection.
    void Limit(TradeControl& control, const Player& player);

    Stock projected{Stock::Unmade()};
    Stock market{Stock::Unmade()};
    Stock sold{Stock::Unmade()};
    Stock bought{Stock::Unmade()};
    PointerArray<TradeControl> tradeControls;
    SuppliesInfo* moneyInfo = nullptr;
    SuppliesInfo* stockInfo = nullptr;
    SuppliesInfo* marketInfo = nullptr;
    CheckBox* autoCheck = nullptr;
    u8 changed = 0;
    u8 feasible = 0;
};
