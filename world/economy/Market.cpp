/*
 * Holds a player's market: one price entry for each world resource after money, kept side by side
 * in an EntryBlock, plus the goods and the money on offer. BeginUpdate, AddProduction and
 * FinishUpdate rebuild the goods and prices in that order. Only FinishUpdate sets prices, which
 * SaleValue and PurchaseCost then read. Load and Save handle the money, the goods and every price
 * pair in the same order.
 */
#include "world/economy/Market.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/economy/ProductStock.h"
#include "world/economy/Quantity.h"
#include "world/economy/Resource.h"
#include "world/rules/World.h"

PriceEntry::~PriceEntry() = default;

void PriceEntry::Load(InStream& stream)
{
    sellPrice = stream.ReadU8();
    buyPrice = stream.ReadU8();
}

void PriceEntry::Save(OutStream& stream) const
{
    stream.WriteU8(sellPrice);
    stream.WriteU8(buyPrice);
}

Market::Market(Player* owner) : owner(owner)
{
    World* world = World::Current();
    if (!world)
        return;
    // Side by side in one block; a market the heap refuses it has no prices.
    const ObjectList<Resource>& resources = world->GetResources();
    // Fewer than two resources leaves nothing besides money to price, and a failed Reset also
    // leaves the prices empty.
    if (resources.Count() < 2 || !prices.Reset(u16(resources.Count() - 1)))
        return;
    for (u16 i = 1; i < resources.Count(); i++)
        prices.Emplace(resources.At(i));
}

Market::~Market() = default;

bool Market::Load(InStream& stream)
{
    u16 money = stream.ReadU16();
    // The money stays in a local until the goods load, so refused goods leave moneyOnOffer
    // unchanged.
    if (stream.ReadFailed() || !goods.Load(stream))
        return false;
    moneyOnOffer = money;
    // The number of prices is not in the stream; each entry built in the constructor reads its own
    // pair.
    for (PriceEntry* price : prices)
        price->Load(stream);
    return !stream.ReadFailed();
}

void Market::Save(OutStream& stream) const
{
    stream.WriteU16(moneyOnOffer);
    goods.Save(stream);
    // Every price in one run; each pair is what the entry's Save writes.
    stream.WriteRun(2u * prices.Count(),
                    [this](u8* at)
                    {
                        for (const PriceEntry* price : prices)
                            at = StoreU8(StoreU8(at, price->GetSellPrice()), price->GetBuyPrice());
                        return at;
                    });
}

PriceEntry* Market::FindPrice(const Resource* resource) const
{
    for (PriceEntry* price : prices)
        if (price->GetResource() == resource)
            return price;
    return nullptr;
}

u16 Market::ValueAt(const Stock& stock, bool selling) const
{
    u16 value = stock.GetMoney();
    for (u16 i = 1; i < stock.Count(); i++)
    {
        PriceEntry* price = FindPrice(stock.At(i)->GetResource(), i);
        // A resource without a price entry adds nothing to the value.
        if (!price)
            continue;
        u8 unit = selling ? price->GetSellPrice() : price->GetBuyPrice();
        value = AddQuantity(value, u32(stock.Get(i)) * unit);
    }
    return value;
}

u16 Market::SaleValue(const Stock& stock) const
{
    return ValueAt(stock, true);
}

u16 Market::PurchaseCost(const Stock& stock) const
{
    return ValueAt(stock, false);
}

void Market::BeginUpdate(const Stock& blackMarket, u8 tradeLevel)
{
    goods.Clear();
    goods.Assign(blackMarket);
    // Example: a black market of 10 wood at trade level 3 gives an extra of 5 x 3 = 15, so the
    // goods hold 25 wood before production is added.
    extra = blackMarket;
    extra.Divide(2);
    extra.Multiply(tradeLevel);
    goods.Add(extra);
}

void Market::AddProduction(const ProductStock& production)
{
    goods.AddProduction(production);
}

void Market::FinishUpdate(u8 tradeLevel, u8 extraPrice)
{
    // Skill levels run from 0 to 4; a higher level must not turn the margin negative.
    u32 trade = tradeLevel > 4 ? 4 : tradeLevel;
    moneyOnOffer = goods.GetMoney();
    // The money leaves the goods, so the goods hold only resources to be priced.
    goods.SetMoney(0);
    for (PriceEntry* price : prices)
    {
        StockEntry* entry = goods.Find(price->GetResource());
        u32 quantity = entry ? entry->GetQuantity() : 0;
        if (quantity == 0)
        {
            price->SetPrices(0, 0);
            continue;
        }
        // The buy price is the money on offer per unit on offer, at least 1: 600 money over 40
        // wood gives 15.
        u32 buy = moneyOnOffer < quantity ? 1 : moneyOnOffer / quantity;
        u32 sell = buy;
        if (extraPrice > 0)
        {
            // Example: trade 2, extraPrice 10 and buy 15 give a margin of (2x5+10)x15/100 = 3, so
            // sell is 12. A margin that rounds to 0 still takes 1 off.
            u32 margin = ((4 - trade) * 5 + extraPrice) * buy / 100;
            sell = margin > buy ? 0 : buy - margin;
            if (sell == buy)
                sell = buy - 1;
        }
        // Sell never drops to 0, even when the margin eats the whole buy price or buy is 1.
        if (sell == 0)
            sell = 1;
        // Both prices are capped at MaxPrice before the byte cast, so a larger price becomes 200
        // instead of wrapping.
        price->SetPrices(u8(sell > MaxPrice ? MaxPrice : sell), u8(buy > MaxPrice ? MaxPrice : buy));
    }
}
