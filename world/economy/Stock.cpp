/*
 * Builds resource stocks from the current World and combines them entry by entry. Operations that
 * take another stock find each partner entry through Match, which tries the same index and then
 * searches by supply, so stocks built at different times still pair by resource. IsWithin, Covers
 * and CountCovered compare by index only. All arithmetic goes through the saturating helpers of
 * Quantity.h.
 */
#include "world/economy/Stock.h"

#include "world/economy/EntryStorage.h"
#include "world/economy/Product.h"
#include "world/economy/ProductStock.h"
#include "world/economy/Quantity.h"
#include "world/economy/Resource.h"
#include "world/rules/World.h"

Stock::Stock()
{
    World* world = World::Current();
    if (!world)
        return;
    MakeRoom(world->GetResources().Count());
    // Entries follow the world's resource order, so entry 0 is the money that GetMoney reads.
    for (Resource* resource : world->GetResources())
        entries.Emplace(resource, u16(0));
}

Stock::Stock(const Stock& other) : StockList()
{
    CopyEntries(other);
}

Stock& Stock::operator=(const Stock& other)
{
    if (this == &other)
        return *this;
    // Stocks of one world hold the same entries; only the quantities need copying then.
    if (HasSameSupplies(other))
    {
        for (u16 i = 0; i < Count(); i++)
            entries.At(i)->SetQuantity(other.Get(i));
        return *this;
    }
    CopyEntries(other);
    return *this;
}

void Stock::ClearToWorld()
{
    World* world = World::Current();
    if (world && Count() != world->GetResources().Count())
        *this = Stock();
    Clear();
}

void Stock::CopyEntries(const Stock& other)
{
    MakeRoom(other.Count());
    for (StockEntry* entry : other.entries)
        entries.Emplace(entry->GetSupply(), entry->GetQuantity());
}

// The entry of the same supply as the given one; stocks of one world hold their supplies at the
// same index, so that index is tried first.
StockEntry* Stock::Match(const StockEntry* entry, u16 index) const
{
    StockEntry* same = At(index);
    if (same && same->GetSupply() == entry->GetSupply())
        return same;
    // This path runs when the two stocks hold their supplies in different orders. It returns the
    // first entry of that supply, or none when this stock lacks it.
    for (StockEntry* candidate : entries)
        if (candidate->GetSupply() == entry->GetSupply())
            return candidate;
    return nullptr;
}

void Stock::Assign(const Stock& other)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (StockEntry* entry = Match(other.At(i), i))
            entry->SetQuantity(other.Get(i));
}

void Stock::Add(const Stock& other)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (StockEntry* entry = Match(other.At(i), i))
            entry->SetQuantity(AddQuantity(entry->GetQuantity(), other.Get(i)));
}

void Stock::AddMultiple(const Stock& other, i32 factor)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (StockEntry* entry = Match(other.At(i), i))
            entry->SetQuantity(AddQuantity(entry->GetQuantity(), MultiplyQuantity(other.Get(i), factor)));
}

void Stock::AddEntry(const StockEntry& entry)
{
    if (StockEntry* own = Match(&entry, 0))
        own->SetQuantity(AddQuantity(own->GetQuantity(), entry.GetQuantity()));
}

void Stock::AddProduction(const ProductStock& production)
{
    for (u16 i = 0; i < production.Count(); i++)
        AddProductEntry(*production.At(i));
}

void Stock::AddProductEntry(const StockEntry& entry)
{
    const Product* product = static_cast<const Product*>(entry.GetSupply());
    // The product's resource is looked up, not the product itself. A product whose resource is not
    // in this stock credits nothing.
    StockEntry* own = product ? Find(product->GetResource()) : nullptr;
    if (own && product->GetResource())
    {
        // For example, 3 units of a product with Output 2 credit 6. An Output of 0 credits
        // nothing.
        u16 credit = MultiplyQuantity(entry.GetQuantity(), product->GetOutput());
        own->SetQuantity(AddQuantity(own->GetQuantity(), credit));
    }
}

void Stock::Subtract(const Stock& other)
{
    for (u16 i = 0; i < other.Count(); i++)
        if (StockEntry* entry = Match(other.At(i), i))
            entry->SetQuantity(SubtractQuantity(entry->GetQuantity(), other.Get(i)));
}

void Stock::SubtractEntry(const StockEntry& entry)
{
    if (StockEntry* own = Match(&entry, 0))
        own->SetQuantity(SubtractQuantity(own->GetQuantity(), entry.GetQuantity()));
}

void Stock::Multiply(i32 factor)
{
    for (StockEntry* entry : entries)
        entry->SetQuantity(MultiplyQuantity(entry->GetQuantity(), factor));
}

void Stock::Divide(u16 divisor)
{
    if (divisor == 0)
        return;
    for (StockEntry* entry : entries)
        entry->SetQuantity(u16(entry->GetQuantity() / divisor));
}

Stock Stock::Scaled(i16 factor) const
{
    Stock result(*this);
    result.Multiply(factor);
    return result;
}

bool Stock::IsWithin(const Stock& other) const
{
    // Entries are paired by index and the loop stops at the shorter list. Entries beyond it are
    // not compared, so against an empty other this is always true.
    for (u16 i = 0; i < Count() && i < other.Count(); i++)
        if (Get(i) > other.Get(i))
            return false;
    return true;
}

bool Stock::Covers(const Stock& other) const
{
    for (u16 i = 0; i < Count() && i < other.Count(); i++)
        if (Get(i) < other.Get(i))
            return false;
    return true;
}

u16 Stock::CountCovered(const Stock& other) const
{
    bool any = false;
    u16 least = 0;
    // Returns how many whole times this stock pays for the other: the least quotient over the
    // entries the other asks for. For example, 10 money and 7 wood against 3 money and 2 wood give
    // 3 and 3, so 3. Any quotient of 0 returns 0 at once, and an other that asks for nothing also
    // gives 0.
    for (u16 i = 0; i < Count() && i < other.Count(); i++)
    {
        u16 wanted = other.Get(i);
        if (wanted == 0)
            continue;
        u16 times = u16(Get(i) / wanted);
        if (times == 0)
            return 0;
        if (!any || times < least)
            least = times;
        any = true;
    }
    return least;
}

void Stock::ClampToMaximum()
{
    for (StockEntry* entry : entries)
        entry->ClampToMaximum();
}

String Stock::ToText() const
{
    String text;
    for (StockEntry* entry : entries)
        if (entry->GetQuantity() != 0)
            AppendEntryLine(text, entry->GetSupply()->GetId(), entry->GetQuantity());
    return text;
}
