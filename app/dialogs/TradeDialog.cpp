/*
 * Runs the market trade dialog. BindChildren gathers the trade controls and points the panels at
 * the projected stock and market. OnShow resets every control to zero amounts. UpdateControls,
 * driven by the controls' and the check box's events, rebuilds the sold and bought stocks, asks
 * the player for the projection, clamps each control through Limit and sets the accept button.
 * Accept reruns UpdateControls before trading, so it acts on the amounts entered now and not on an
 * earlier projection. The four stocks are members because the panels keep pointers to them.
 */
#include "app/dialogs/TradeDialog.h"

#include "app/GameApplication.h"
#include "app/MapScreenHook.h"
#include "app/controls/SpinControl.h"
#include "app/controls/TradeControl.h"
#include "app/dialogs/CollectControls.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/CheckBox.h"
#include "world/economy/Market.h"
#include "world/economy/Quantity.h"
#include "world/economy/Resource.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"

#include <algorithm>

namespace
{
void EnableChild(Component* child, bool flag)
{
    if (child)
        child->SetEnabled(flag);
}

// A supply absent from the stock counts as 0.
u16 QuantityOf(const Stock& stock, const Resource* resource)
{
    const StockEntry* entry = stock.Find(resource);
    return entry ? entry->GetQuantity() : 0;
}

void AddTo(Stock& stock, const Resource* resource, u16 quantity)
{
    // Only supplies the stock already lists are added to; a resource it does not list is left out
    // of the trade.
    if (StockEntry* entry = stock.Find(resource))
        entry->SetQuantity(AddQuantity(entry->GetQuantity(), quantity));
}

bool AutoTradeOption(Player& player)
{
    return player.GetOptions().GetBoolean(Player::AutoTradeOption, false);
}
} // namespace

const BoundChild TradeDialog::BoundChildren[] = {
    RequiredChild<&TradeDialog::moneyInfo>("MoneyInfo"),
    RequiredChild<&TradeDialog::stockInfo>("StockInfo"),
    RequiredChild<&TradeDialog::marketInfo>("MarketInfo"),
    RequiredChild<&TradeDialog::autoCheck>("AutoCheck"),
};

const ChildBindings TradeDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

TradeDialog::TradeDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<TradeDialog>("UpdateControls", this, &TradeDialog::UpdateControls));
    AddAction(new MethodAction<TradeDialog>("ShowAutoTrade", this, &TradeDialog::ShowAutoTrade));
}

TradeDialog::~TradeDialog() = default;

void TradeDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // Clearing first keeps a repeated binding from listing each control twice.
    tradeControls.Clear();
    CollectControls(*this, tradeControls);
    // The money (the world's first resource) in one panel, the goods in the other.
    if (const World* world = World::Current())
    {
        const ObjectList<Resource>& resources = world->GetResources();
        for (u16 i = 0; i < resources.Count(); ++i)
        {
            SuppliesInfo* panel = i == 0 ? moneyInfo : stockInfo;
            // The Contains check keeps a repeated binding from appending a resource to a filter
            // twice.
            if (panel && !panel->Filter().Contains(resources.At(i)))
                (void)panel->Filter().Append(resources.At(i));
        }
    }
    // Both panels show the same projected stock; only their filters split it into money and goods.
    moneyInfo->SetStock(&projected);
    stockInfo->SetStock(&projected);
    marketInfo->SetStock(&market);
    autoCheck->ConnectDefault(FindAction("UpdateControls"));
}

void TradeDialog::OnShow()
{
    CommonDialog::OnShow();
    for (TradeControl* control : tradeControls)
    {
        control->UpdatePrice();
        // Each showing starts with no trade entered, whatever was left in the controls last time.
        control->SetValues(0, 0);
    }
    Player* player = CurrentPlayer();
    // The check starts equal to the stored option, so it cannot enable acceptance until the player
    // toggles it.
    autoCheck->SetChecked(player && AutoTradeOption(*player));
    UpdateControls();
}

void TradeDialog::UpdateControls()
{
    Player* player = CurrentPlayer();
    // Sold and bought are rebuilt from every control on each update, so amounts from an earlier
    // update never linger.
    sold.ClearToWorld();
    bought.ClearToWorld();
    changed = 0;
    for (TradeControl* control : tradeControls)
    {
        AddTo(sold, control->GetResource(), control->Sell());
        AddTo(bought, control->GetResource(), control->Buy());
        if (control->Sell() > 0 || control->Buy() > 0)
            changed = 1;
    }
    // What the market would make of it. A trade it would refuse leaves everything as it is and
    // cannot be accepted; the limits below keep the controls from entering one.
    feasible = player && player->ProjectTrade(sold, bought, projected, market) ? 1 : 0;
    if (!feasible)
    {
        if (player)
        {
            // A refused trade falls back to the player's real stock and market goods, so Limit
            // below clamps against the unchanged state.
            projected = player->GetStock();
            market = player->GetMarket().GetGoods();
        }
        else
        {
            projected.ClearToWorld();
            market.ClearToWorld();
        }
    }
    // Without a player every spin is disabled instead of being limited.
    for (TradeControl* control : tradeControls)
        if (player)
            Limit(*control, *player);
        else
        {
            EnableChild(control->SellSpin(), false);
            EnableChild(control->BuySpin(), false);
        }
    for (SuppliesInfo* panel : {moneyInfo, stockInfo, marketInfo})
        if (panel)
            panel->UpdateInfo();
    // The option alone can enable acceptance: toggling the check with every amount at 0 still
    // counts as a change.
    const bool autoChanged = player && autoCheck && autoCheck->IsChecked() != AutoTradeOption(*player);
    AcceptButton()->SetEnabled(player && feasible && (changed || autoChanged));
}

// Limit clamps one control against the projection. A supply with no quote, a zero price either
// way, or an unavailable control gets both spins disabled and keeps its limits untouched.
void TradeDialog::Limit(TradeControl& control, const Player& player)
{
    const Resource* resource = control.GetResource();
    const PriceEntry* price = resource ? player.GetMarket().FindPrice(resource) : nullptr;
    if (!control.IsAvailable() || !price || price->GetSellPrice() == 0 || price->GetBuyPrice() == 0)
    {
        EnableChild(control.SellSpin(), false);
        EnableChild(control.BuySpin(), false);
        return;
    }
    const u32 sellPrice = price->GetSellPrice();
    const u32 buyPrice = price->GetBuyPrice();
    const u32 owned = QuantityOf(projected, resource);
    const u32 money = projected.GetMoney();
    const u32 sell = control.Sell();
    const u32 buy = control.Buy();
    const u32 proceeds = sell * sellPrice;
    // The projected holding already excludes the units being sold, so owned + sell is what the
    // player held before, and a sale may rise to all of it.
    const u16 mostSell = CompoundControl::Saturated(owned + sell);
    // A sale may drop only as far as the money that pays for the purchases allows.
    const u16 leastSell = money < proceeds ? u16(sell - money / sellPrice) : 0;
    // Money beyond the sale proceeds buys further units at the buy price, on top of the purchase
    // already entered.
    u32 mostBuy = money > proceeds ? (money - proceeds) / buyPrice + buy : 0;
    const u32 most = resource->GetMaxQuantity();
    // Buying is also capped by the market's projected stock plus the units already taken from it,
    // and by the room below the supply's maximum. With most 50, owned 45 and buy 2, that room is
    // 7. At or above the maximum, buying is shut.
    if (owned < most)
        mostBuy = std::min({mostBuy, u32(QuantityOf(market, resource)) + buy, most - owned + buy});
    else
        mostBuy = 0;
    control.SetLimits(leastSell, mostSell, CompoundControl::Saturated(mostBuy));
    EnableChild(control.SellSpin(), sell < mostSell);
    // The buy spin also stays enabled while the sale can still drop, even when the purchase is at
    // its top.
    EnableChild(control.BuySpin(), sell > leastSell || buy < mostBuy);
}

void TradeDialog::Accept()
{
    Player* player = CurrentPlayer();
    UpdateControls();
    // A finished turn or a trade that became unacceptable does nothing, and the dialog stays open.
    if (!player || player->GetTurnDone() || !AcceptButton()->IsEnabled())
        return;
    Close();
    // A change of the option alone stores it without calling Trade with empty stocks.
    if (changed)
        (void)player->Trade(sold, bought);
    if (autoCheck)
        player->GetOptions().SetBoolean(Player::AutoTradeOption, autoCheck->IsChecked());
    // The map screen's treasury shows the stock after the trade, once a map screen exists.
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->RefreshStock();
}

void TradeDialog::ShowAutoTrade()
{
    GameApplication* game = GameApplication::Current();
    // The automatic-trade form is opened only when the cache yields one.
    if (Form* form = game ? game->Forms().ShowForm("AutoTradeDialog") : nullptr)
        form->Open();
}
