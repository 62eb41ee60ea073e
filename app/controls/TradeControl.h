#pragma once

// The amount of one supply to sell or to buy at the current player's market: the control moves on
// one axis, selling or buying, never both. "SellSpin" turns a purchase back into nothing and then
// into a sale, "BuySpin" the other way. The owning dialog writes the limits (least sell, most sell,
// most buy) and enables the spins; the control keeps each amount within 0 .. 65535.
//
// "PriceLabel" shows the supply's price: one number when selling and buying cost the same, "sell/
// buy" otherwise, and the "World" text "NotAvailable" when the market quotes no price for it (money
// has no price entry, and a price of 0 cannot be traded): its spins are then disabled.
//
// Actions, each firing "Default": "SellAll" (a purchase is dropped; else everything owned is sold),
// "SellMore" (one less bought, or one more sold), "BuyMore" (one less sold, or one more bought),
// "BuyAll" (a sale drops to the least; else as much as may be bought).

#include "app/controls/SupplyControl.h"
#include "ui/components/ChildBindings.h"

class Label;
class SpinControl;

class TradeControl : public SupplyControl
{
public:
    static constexpr const char* ClassNameText = "TradeControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    TradeControl(Frame* parent, const Node& node);

    void BindChildren() override;

    // The price at the current player's market, as above.
    void UpdatePrice();
    // Whether the market quotes both prices; UpdatePrice tells.
    bool IsAvailable() const { return available != 0; }
    // Stores both amounts and shows them.
    void SetValues(u16 newSell, u16 newBuy);
    void SetLimits(u16 newLeastSell, u16 newMostSell, u16 newMostBuy);
    u16 Sell() const { return sell; }
    u16 Buy() const { return buy; }
    u16 LeastSell() const { return leastSell; }
    u16 MostSell() const { return mostSell; }
    u16 MostBuy() const { return mostBuy; }
    SpinControl* SellSpin() const { return sellSpin; }
    SpinControl* BuySpin() const { return buySpin; }

    void SellAll();
    void SellMore();
    void BuyMore();
    void BuyAll();

private:
    SpinControl* sellSpin = nullptr;
    SpinControl* buySpin = nullptr;
    Label* sellLabel = nullptr;
    Label* buyLabel = nullptr;
    Label* priceLabel = nullptr;
    u16 sell = 0;
    u16 buy = 0;
    u16 leastSell = 0;
    u16 mostSell = 0;
    u16 mostBuy = 0;
    u8 available = 0;
};
