/*
 * Tests the supply types: resources with their purposes and limits, products with the resource
 * each yields, and Stock, a fixed list of quantities with one entry per resource in world order,
 * money first. The Stock tests cover lookup, arithmetic that saturates at 65535 and stops at zero,
 * and clamping to each resource's maximum. They also cover how many times one stock covers
 * another, text output, copying, and stream storage, where a stored count that differs from the
 * world's is refused. ProductStock holds one count per product and is added to a Stock through
 * each product's output.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/streams/MemoryStream.h"
#include "world/economy/Product.h"
#include "world/economy/ProductStock.h"
#include "world/economy/Resource.h"
#include "world/economy/Stock.h"
#include "world/military/UnitType.h"

#include <gtest/gtest.h>

TEST(Supplies, ResourcesReadTheirPurposeExactly)
{
    TestWorld test;
    World& world = test.world();
    EXPECT_EQ(world.FindResource("Gold")->GetPurpose(), spUniversal);
    EXPECT_EQ(world.FindResource("Wood")->GetPurpose(), spInputs);
    EXPECT_EQ(world.FindResource("Food")->GetPurpose(), spUpkeep);
    EXPECT_EQ(world.FindResource("Iron")->GetPurpose(), spUniversal);
    EXPECT_EQ(Resource::ParsePurpose("spArmor"), spArmor);
    // A null text gives spUniversal, the same purpose Iron reads with.
    EXPECT_EQ(Resource::ParsePurpose(nullptr), spUniversal);
    EXPECT_EQ(world.FindResource("Gold")->GetMaxQuantity(), 9999);
    // Iron's maximum of 0 is the one that ClampToMaximum later turns into a quantity of 0.
    EXPECT_EQ(world.FindResource("Iron")->GetMaxQuantity(), 0);
}

TEST(Supplies, ProductsYieldTheirResource)
{
    TestWorld test;
    World& world = test.world();
    struct Case
    {
        const char* product;
        const char* resource;
        u16 output;
    };
    const Case cases[] = {
        {"Forest", "Wood", 2}, {"Farm", "Food", 1}, {"Mine", "Iron", 0}, {"Ghost", nullptr, 1}};
    for (const Case& c : cases)
    {
        Product* product = world.FindProduct(c.product);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->GetResource(), world.FindResource(c.resource)) << c.product;
        EXPECT_EQ(product->GetOutput(), c.output) << c.product;
    }
    EXPECT_EQ(world.FindProduct("Forest")->GetCost(), 3);
    EXPECT_EQ(world.FindProduct("Forest")->GetAvgQuantity(), 10);
}

TEST(Stock, HasOneEntryPerResourceMoneyFirst)
{
    TestWorld test;
    Stock stock;
    ASSERT_EQ(stock.Count(), 4);
    EXPECT_EQ(stock.At(0)->GetResource(), test.world().FindResource("Gold"));
    // Index 4 is past the four entries, so At gives null and Get gives 0.
    EXPECT_EQ(stock.At(4), nullptr);
    EXPECT_EQ(stock.Get(4), 0);
    EXPECT_TRUE(stock.IsEmpty());
    EXPECT_EQ(stock.FindByName("Food"), stock.At(2));
    EXPECT_EQ(stock.FindByName("Stone"), nullptr);
    EXPECT_EQ(stock.Find(test.world().FindResource("Iron")), stock.At(3));
}

TEST(Stock, SumsSaturateAndDifferencesStopAtZero)
{
    TestWorld test;
    Stock stock = MakeStock(5, 30000, 65535, 100);
    // Traced: 5 - 7 stops at 0 and 100 - 100 is 0. Then 30000 + 40000 and 65535 + 1 both stop at
    // 65535, while 0 + 1 is 1.
    stock.Subtract(MakeStock(7, 0, 0, 100));
    EXPECT_EQ(stock.Get(0), 0);
    EXPECT_EQ(stock.Get(3), 0);
    stock.Add(MakeStock(1, 40000, 1));
    EXPECT_EQ(stock.Get(0), 1);
    EXPECT_EQ(stock.Get(1), 65535);
    EXPECT_EQ(stock.Get(2), 65535);

    Stock product = MakeStock(300, 2);
    // 300 x 1000 stops at 65535, while 2 x 1000 is 2000; a negative factor in Scaled leaves an
    // empty stock.
    product.Multiply(1000);
    EXPECT_EQ(product.Get(0), 65535);
    EXPECT_EQ(product.Get(1), 2000);
    Stock scaled = MakeStock(10, 3).Scaled(-2);
    EXPECT_TRUE(scaled.IsEmpty());
    Stock doubled = MakeStock(10, 3).Scaled(2);
    EXPECT_EQ(doubled.Get(0), 20);
    EXPECT_EQ(doubled.Get(1), 6);

    Stock divided = MakeStock(7, 9);
    // Division rounds down (7 / 2 = 3, 9 / 2 = 4), and dividing by 0 leaves the quantities as they
    // were.
    divided.Divide(2);
    EXPECT_EQ(divided.Get(0), 3);
    EXPECT_EQ(divided.Get(1), 4);
    divided.Divide(0);
    EXPECT_EQ(divided.Get(0), 3);
}

TEST(Stock, ClampsToEachResourcesMaximum)
{
    TestWorld test;
    Stock stock = MakeStock(30000, 40000, 700, 12);
    stock.Add(MakeStock(0, 30000));
    // Gold clamps to its maximum of 9999, and Wood, saturated at 65535, clamps to 500. Food keeps
    // 700, and Iron, whose maximum is 0, drops to 0.
    stock.ClampToMaximum();
    EXPECT_EQ(stock.Get(0), 9999);
    EXPECT_EQ(stock.Get(1), 500);
    EXPECT_EQ(stock.Get(2), 700);
    EXPECT_EQ(stock.Get(3), 0);
}

TEST(Stock, CountCoveredIsTheLeastWholeRatio)
{
    TestWorld test;
    struct Case
    {
        u16 priceGold, priceWood;
        u16 expected;
    };
    // The treasury holds 100 gold and 30 wood. Traced: min(100/20, 30/10) = 3, and 30/40 = 0. A
    // zero price entry is skipped, so (0, 7) gives 30/7 = 4 and (100, 0) gives 1, while a price of
    // nothing at all counts 0.
    const Case cases[] = {{20, 10, 3}, {20, 40, 0}, {0, 0, 0}, {0, 7, 4}, {100, 0, 1}, {101, 0, 0}};
    Stock treasury = MakeStock(100, 30);
    for (const Case& c : cases)
        EXPECT_EQ(treasury.CountCovered(MakeStock(c.priceGold, c.priceWood)), c.expected)
            << c.priceGold << " " << c.priceWood;
}

TEST(Stock, CoversAndIsWithinCompareEveryEntry)
{
    TestWorld test;
    Stock zero;
    // Two empty stocks cover each other and lie within each other; both checks compare entry by
    // entry.
    EXPECT_TRUE(zero.Covers(Stock()));
    EXPECT_TRUE(zero.IsWithin(Stock()));
    EXPECT_TRUE(MakeStock(10, 5).Covers(MakeStock(10, 4)));
    EXPECT_FALSE(MakeStock(10, 5).Covers(MakeStock(11, 4)));
    EXPECT_TRUE(MakeStock(10, 4).IsWithin(MakeStock(10, 5)));
    EXPECT_FALSE(MakeStock(10, 6).IsWithin(MakeStock(10, 5)));
}

TEST(Stock, ReadsQuantitiesFromANodeAndSkipsUnknownNames)
{
    TestWorld test;
    // Only known resource names in the Archer's cost are read; Food and Iron stay 0.
    const Stock& cost = test.world().FindUnitType("Archer")->GetCost();
    EXPECT_EQ(cost.Get(0), 20);
    EXPECT_EQ(cost.Get(1), 5);
    EXPECT_EQ(cost.Get(2), 0);
    EXPECT_EQ(cost.Get(3), 0);
}

TEST(Stock, AddsProductionTimesOutput)
{
    TestWorld test;
    ProductStock production;
    ASSERT_EQ(production.Count(), 4);
    production.Set(0, 10);
    production.Set(1, 7);
    production.Set(2, 5);
    production.Set(3, 9);
    Stock stock;
    // Traced: 10 of product 0 at output 2 gives 20 wood, and 7 of product 1 at output 1 gives 7
    // food. Product 2 has output 0 and product 3 no resource, so Iron and Gold get nothing.
    stock.AddProduction(production);
    EXPECT_EQ(stock.Get(1), 20);
    EXPECT_EQ(stock.Get(2), 7);
    EXPECT_EQ(stock.Get(3), 0);
    EXPECT_EQ(stock.Get(0), 0);

    ProductStock less(production);
    // Subtracting twice stops every count at zero instead of going below it.
    less.Subtract(production);
    less.Subtract(production);
    EXPECT_TRUE(less.IsEmpty());
    less.Assign(production);
    EXPECT_EQ(less.Get(3), 9);
}

TEST(Stock, ToTextListsTheNonZeroEntries)
{
    TestWorld test;
    EXPECT_STREQ(MakeStock(12).ToText().CStr(), "Gold=12");
    // Wood is 0 and left out, and the remaining entries are joined by a newline.
    EXPECT_STREQ(MakeStock(12, 0, 65535).ToText().CStr(), "Gold=12\nFood=65535");
    EXPECT_TRUE(MakeStock(0).ToText().IsEmpty());
}

TEST(Stock, CopiesAndAssignsByResource)
{
    TestWorld test;
    Stock a = MakeStock(1, 2, 3, 4);
    Stock b(a);
    EXPECT_EQ(b.Get(3), 4);
    Stock c;
    c = a;
    EXPECT_EQ(c.Get(2), 3);
    Stock d = MakeStock(9, 9, 9, 9);
    d.Assign(MakeStock(0, 5));
    EXPECT_EQ(d.Get(0), 0);
    EXPECT_EQ(d.Get(1), 5);
    // AddEntry and SubtractEntry change a single entry, and 6 - 60 stops at 0.
    d.AddEntry(*MakeStock(0, 0, 0, 6).At(3));
    EXPECT_EQ(d.Get(3), 6);
    d.SubtractEntry(*MakeStock(0, 0, 0, 60).At(3));
    EXPECT_EQ(d.Get(3), 0);
    d.Clear();
    EXPECT_TRUE(d.IsEmpty());
}

TEST(StockStorage, RoundTripsItsQuantities)
{
    TestWorld test;
    MemoryStream stream;
    MakeStock(1000, 2, 0, 65535).Save(stream);
    // A 2-byte count of entries followed by four 2-byte quantities.
    EXPECT_EQ(stream.Size(), 2u + 4 * 2);
    stream.Rewind();
    Stock loaded;
    EXPECT_TRUE(loaded.Load(stream));
    EXPECT_EQ(loaded.Get(0), 1000);
    EXPECT_EQ(loaded.Get(1), 2);
    EXPECT_EQ(loaded.Get(3), 65535);

    MemoryStream products;
    ProductStock production;
    production.Set(2, 77);
    production.Save(products);
    products.Rewind();
    ProductStock back;
    EXPECT_TRUE(back.Load(products));
    EXPECT_EQ(back.Get(2), 77);
}

// A save made under other rules holds another number of entries: it is refused, nothing is
// written past the world's entries or into them, and the stream stays in step.
TEST(StockStorage, RefusesAMismatchedCountOrAShortStream)
{
    TestWorld test;
    struct Case
    {
        u16 storedCount;
        u16 storedEntries;
    };
    // Counts of 6, 2 and 0 differ from the world's four. A count of 4 with 3 or 0 entries is a
    // short stream. When count and entries agree, a marker follows so the test can check that Load
    // read exactly the stored entries and stopped there.
    const Case cases[] = {{6, 6}, {2, 2}, {0, 0}, {4, 3}, {4, 0}};
    for (const Case& c : cases)
    {
        MemoryStream stream;
        stream.WriteU16(c.storedCount);
        for (u16 i = 0; i < c.storedEntries; i++)
            stream.WriteU16(u16(500 + i));
        if (c.storedCount == c.storedEntries)
            stream.WriteU16(0xBEEF);
        stream.Rewind();
        // After each refusal the stock's own quantities must be unchanged.
        Stock stock = MakeStock(1, 2, 3, 4);
        EXPECT_FALSE(stock.Load(stream)) << c.storedCount;
        EXPECT_EQ(stock.Get(0), 1);
        EXPECT_EQ(stock.Get(3), 4);
        if (c.storedCount == c.storedEntries)
        {
            EXPECT_EQ(stream.ReadU16(), 0xBEEF) << c.storedCount;
        }
    }
}
