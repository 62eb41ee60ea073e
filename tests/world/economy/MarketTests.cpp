/*
 * Tests Market, which holds a stock of goods, the money on offer, and one price entry for each
 * resource after money. An update runs in order: BeginUpdate sets the goods from a black-market
 * stock and a count of turns, and AddProduction may then add land output. FinishUpdate then moves
 * the money out of the goods and prices each resource from the money against its goods, using two
 * percentages. The tests also value stocks at those prices and round-trip the market through a
 * stream.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/streams/MemoryStream.h"
#include "world/economy/Market.h"
#include "world/economy/ProductStock.h"
#include "world/economy/Resource.h"

#include <gtest/gtest.h>

TEST(Market, StartsWithOnePriceForEveryResourceAfterMoney)
{
    TestWorld test;
    Market market(nullptr);
    // The test world has four resources with Gold first, so there are three prices (Wood, Food,
    // Iron) and none for Gold.
    ASSERT_EQ(market.PriceCount(), 3);
    EXPECT_EQ(market.PriceAt(0)->GetResource(), test.world().FindResource("Wood"));
    EXPECT_EQ(market.FindPrice(test.world().FindResource("Gold")), nullptr);
    EXPECT_EQ(market.GetMoneyOnOffer(), 0);
    EXPECT_EQ(market.GetGoods().Count(), 4);
}

TEST(Market, PricesFollowMoneyAgainstGoods)
{
    TestWorld test;
    struct Case
    {
        u16 money, quantity;
        u8 trade, extra;
        u8 sell, buy;
    };
    // Traced on the first row: the buy price is 1000 / 40 = 25, and the sell price falls to 20
    // with trade 2 and extra 10, but stays 25 when extra is 0. 1000 over 1 stops at 200, and 10
    // over 40 is held at 1. With no goods both prices are 0.
    const Case cases[] = {
        {1000, 40, 2, 10, 20, 25}, {1000, 1, 2, 10, 200, 200}, {10, 40, 2, 10, 1, 1},
        {1000, 40, 2, 0, 25, 25},  {1000, 40, 4, 10, 23, 25},  {1000, 40, 0, 10, 18, 25},
        {1000, 40, 9, 10, 23, 25}, {60000, 1, 0, 255, 1, 200}, {1000, 0, 2, 10, 0, 0},
        {100, 50, 2, 10, 1, 2},
    };
    for (const Case& c : cases)
    {
        Market market(nullptr);
        market.BeginUpdate(MakeStock(c.money, c.quantity), 0);
        market.FinishUpdate(c.trade, c.extra);
        EXPECT_EQ(market.GetMoneyOnOffer(), c.money);
        EXPECT_EQ(market.GetGoods().GetMoney(), 0);
        PriceEntry* wood = market.PriceAt(0);
        EXPECT_EQ(wood->GetSellPrice(), c.sell)
            << c.money << " " << c.quantity << " " << int(c.trade) << " " << int(c.extra);
        EXPECT_EQ(wood->GetBuyPrice(), c.buy)
            << c.money << " " << c.quantity << " " << int(c.trade) << " " << int(c.extra);
        // MakeStock(money, quantity) gives Wood only, so Food has no goods and its buy price is 0.
        EXPECT_EQ(market.PriceAt(1)->GetBuyPrice(), 0);
    }
}

TEST(Market, GoodsGrowWithTradeAndFeedingLands)
{
    TestWorld test;
    Market market(nullptr);
    // Each turn adds a fixed amount per resource to the black market: 50 gold, 5 wood and 2 food
    // here, times 3 turns.
    market.BeginUpdate(MakeStock(100, 11, 4), 3);
    EXPECT_EQ(market.GetGoods().Get(0), 100 + 50 * 3);
    EXPECT_EQ(market.GetGoods().Get(1), 11 + 5 * 3);
    EXPECT_EQ(market.GetGoods().Get(2), 4 + 2 * 3);
    ProductStock land;
    land.Set(0, 10);
    // Product 0 yields 2 wood each, so 10 of it adds 20 to the 26 wood.
    market.AddProduction(land);
    EXPECT_EQ(market.GetGoods().Get(1), 26 + 20);
    // A new update starts from the black market again.
    market.BeginUpdate(MakeStock(0, 1), 0);
    EXPECT_EQ(market.GetGoods().Get(1), 1);
    EXPECT_EQ(market.GetGoods().Get(2), 0);
}

TEST(Market, ValuesGoodsAtItsPricesAndSaturates)
{
    TestWorld test;
    Market market(nullptr);
    market.BeginUpdate(MakeStock(1000, 40, 10), 0);
    market.FinishUpdate(2, 10);
    // Wood sells at 20 and buys at 25; food sells at 80 and buys at 100; iron has no price.
    EXPECT_EQ(market.SaleValue(MakeStock(5, 2, 1, 50)), 5 + 2 * 20 + 80);
    // Money counts one for one, and a purchase is priced at buy prices instead of sell prices.
    EXPECT_EQ(market.PurchaseCost(MakeStock(5, 2, 1, 50)), 5 + 2 * 25 + 100);
    // 65000 plus 1000 wood at 25 goes past 65535, so the cost stops there.
    EXPECT_EQ(market.PurchaseCost(MakeStock(65000, 1000)), 65535);
}

TEST(Market, RoundTripsItsStoredForm)
{
    TestWorld test;
    Market market(nullptr);
    market.BeginUpdate(MakeStock(1000, 40, 10), 0);
    market.FinishUpdate(2, 10);
    MemoryStream stream;
    market.Save(stream);
    // Traced: 2 bytes of money on offer, then the goods as a 2-byte count plus four 2-byte
    // entries, then three prices of 2 bytes each.
    EXPECT_EQ(stream.Size(), 2u + (2 + 4 * 2) + 3 * 2);
    stream.Rewind();
    Market loaded(nullptr);
    EXPECT_TRUE(loaded.Load(stream));
    EXPECT_EQ(loaded.GetMoneyOnOffer(), 1000);
    EXPECT_EQ(loaded.GetGoods().Get(1), 40);
    EXPECT_EQ(loaded.PriceAt(0)->GetSellPrice(), 20);
    EXPECT_EQ(loaded.PriceAt(1)->GetBuyPrice(), 100);

    MemoryStream shortStream;
    shortStream.WriteU16(7);
    shortStream.Rewind();
    Market refused(nullptr);
    // A stream holding a single u16 is too short, so Load fails and the market's money on offer
    // stays 0.
    EXPECT_FALSE(refused.Load(shortStream));
    EXPECT_EQ(refused.GetMoneyOnOffer(), 0);
}
