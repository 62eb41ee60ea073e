/*
 * Implements the trade control. The constructor registers the four step actions, loads the class
 * record and finds the supply; BindChildren then shows the supply and zero amounts. The owning
 * dialog sets the limits and calls UpdatePrice. Each action adjusts the sell or buy amount through
 * SetValues and then calls Changed.
 */
#include "app/controls/TradeControl.h"

#include "app/controls/SpinControl.h"
#include "app/panels/EntityInfo.h"
#include "ui/controls/Label.h"
#include "world/economy/Market.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/records/WorldText.h"

const BoundChild TradeControl::BoundChildren[] = {
    RequiredChild<&TradeControl::sellSpin>("SellSpin"),
    RequiredChild<&TradeControl::buySpin>("BuySpin"),
    RequiredChild<&TradeControl::sellLabel>("SellLabel", "d"),
    RequiredChild<&TradeControl::buyLabel>("BuyLabel", "d"),
    RequiredChild<&TradeControl::priceLabel>("PriceLabel"),
    RequiredChild<&TradeControl::valueInfo>("ValueInfo"),
};

const ChildBindings TradeControl::Bindings(BoundChildren);

TradeControl::TradeControl(Frame* parent, const Node& node) : SupplyControl(parent, node, ClassNameText)
{
    AddMethod("SellAll", this, &TradeControl::SellAll);
    AddMethod("SellMore", this, &TradeControl::SellMore);
    AddMethod("BuyMore", this, &TradeControl::BuyMore);
    AddMethod("BuyAll", this, &TradeControl::BuyAll);
    LoadClassRecord(ClassNameText);
    FindResource(node);
}

void TradeControl::BindChildren()
{
    // Both amount labels start at 0 before any amount is set.
    ShowResource();
    ShowNumber(sellLabel, 0);
    ShowNumber(buyLabel, 0);
}

void TradeControl::UpdatePrice()
{
    const Player* player = CurrentPlayer();
    const PriceEntry* price = player && resource ? player->GetMarket().FindPrice(resource) : nullptr;
    // A zero in either price counts as not available, as does a missing price entry or no current
    // player.
    available = price && price->GetSellPrice() != 0 && price->GetBuyPrice() != 0 ? 1 : 0;
    if (available)
    {
        // Example: sell 12 and buy 15 shows "12/15"; both at 12 shows "12".
        if (price->GetSellPrice() == price->GetBuyPrice())
            priceLabel->SetCaption("%d", i32(price->GetSellPrice()));
        else
            priceLabel->SetCaption("%d/%d", i32(price->GetSellPrice()), i32(price->GetBuyPrice()));
        // When the supply is available the spins are left as they are; only the unavailable case
        // disables them here.
        return;
    }
    // The text is data: filled with no number, it shows as written.
    priceLabel->FormatCaption(WorldText("NotAvailable"));
    Enable(sellSpin, false);
    Enable(buySpin, false);
}

void TradeControl::SetValues(u16 newSell, u16 newBuy)
{
    UpdateNumber(sellLabel, sell, newSell);
    UpdateNumber(buyLabel, buy, newBuy);
}

void TradeControl::SetLimits(u16 newLeastSell, u16 newMostSell, u16 newMostBuy)
{
    leastSell = newLeastSell;
    mostSell = newMostSell;
    mostBuy = newMostBuy;
}

void TradeControl::SellAll()
{
    // With a purchase pending, the first SellAll only cancels it; a second one sells mostSell.
    if (buy > 0)
        SetValues(0, 0);
    else
        SetValues(mostSell, 0);
    Changed();
}

void TradeControl::SellMore()
{
    if (buy > 0)
        SetValues(sell, Step(buy, -1));
    else
        SetValues(Step(sell, 1), buy);
    Changed();
}

void TradeControl::BuyMore()
{
    if (sell > 0)
        SetValues(Step(sell, -1), buy);
    else
        SetValues(sell, Step(buy, 1));
    Changed();
}

void TradeControl::BuyAll()
{
    // Example: selling 7 with leastSell 2 drops to 2; with nothing sold, it buys mostBuy.
    if (sell > 0)
        SetValues(leastSell, 0);
    else
        SetValues(0, mostBuy);
    Changed();
}
