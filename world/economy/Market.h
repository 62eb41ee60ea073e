#pragma once

// A player's market: the goods it can buy this turn and the prices at which it buys and sells each
// resource. Rebuilt at the start of each of the owner's turns and whenever a treaty changes what
// the owner may trade.
//
// The rebuild runs in three steps so that the player, which knows the map, its lands and its
// relations, can drive it: BeginUpdate with the map's black market and the owner's Trade level,
// AddProduction for every land that feeds the market (ownerless lands, and lands of players with a
// trade pact), then FinishUpdate, which moves the money into the money on offer and prices every
// good. Trades during a turn change the goods, not the prices.
//
// Stored form (inside the owner's record): u16 money on offer, the goods Stock in its stored form,
// then u8 sell price and u8 buy price for every resource after money. The number of prices is not
// stored; it is the world's number of resources minus one.

#include "foundation/Types.h"
#include "foundation/containers/EntryBlock.h"
#include "world/economy/Stock.h"

class InStream;
class OutStream;
class Player;
class ProductStock;
class Resource;

class PriceEntry
{
public:
    explicit PriceEntry(Resource* resource) : resource(resource) {}
    virtual ~PriceEntry();

    // The sell price byte, then the buy price byte.
    virtual void Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    Resource* GetResource() const { return resource; }
    u8 GetSellPrice() const { return sellPrice; }
    u8 GetBuyPrice() const { return buyPrice; }
    void SetPrices(u8 sell, u8 buy)
    {
        sellPrice = sell;
        buyPrice = buy;
    }

private:
    Resource* resource;
    u8 sellPrice = 0;
    u8 buyPrice = 0;
};

class Market
{
public:
    // The highest price of one unit.
    static constexpr u8 MaxPrice = 200;

    explicit Market(Player* owner);
    virtual ~Market();

    Market(const Market&) = delete;
    Market& operator=(const Market&) = delete;

    // False when the save does not match the world's resources or the stream ran short.
    [[nodiscard]] virtual bool Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    Player* GetOwner() const { return owner; }
    u16 GetMoneyOnOffer() const { return moneyOnOffer; }
    Stock& GetGoods() { return goods; }
    const Stock& GetGoods() const { return goods; }
    u16 PriceCount() const { return prices.Count(); }
    PriceEntry* PriceAt(u16 index) const { return prices.At(index); }
    PriceEntry* FindPrice(const Resource* resource) const;
    // The same, looking first at the place that the stock index gives: the prices follow the
    // world's resources after money, so a stock's entry i has its price at i - 1.
    PriceEntry* FindPrice(const Resource* resource, u16 stockIndex) const
    {
        PriceEntry* guess = stockIndex > 0 ? prices.At(u16(stockIndex - 1)) : nullptr;
        return resource && guess && guess->GetResource() == resource ? guess : FindPrice(resource);
    }

    // The money that selling (or buying) the stock would bring (or cost): its money entry plus each
    // further quantity times that resource's price; saturates at 65535.
    u16 SaleValue(const Stock& stock) const;
    u16 PurchaseCost(const Stock& stock) const;

    // Goods := black market + (black market / 2) x tradeLevel.
    void BeginUpdate(const Stock& blackMarket, u8 tradeLevel);
    // Adds a land's production to the goods.
    void AddProduction(const ProductStock& production);
    // Moves the goods' money into the money on offer and prices every good. extraPrice is the
    // owner's difficulty margin in percent.
    void FinishUpdate(u8 tradeLevel, u8 extraPrice);

private:
    u16 ValueAt(const Stock& stock, bool selling) const;

    Player* owner;
    u16 moneyOnOffer = 0;
    Stock goods;
    // BeginUpdate's share of the black market that the trade level adds, kept from turn to turn.
    Stock extra{Stock::Unmade()};
    EntryBlock<PriceEntry> prices;
};
