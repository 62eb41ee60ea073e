/*
 * Keeps one quantity per world product, paired by index with any other ProductStock of the same
 * world. The constructors and assignment build the entries; Assign and Subtract then change only
 * quantities, entry by entry, up to the shorter list.
 */
#include "world/economy/ProductStock.h"

#include "world/economy/Product.h"
#include "world/economy/Quantity.h"
#include "world/rules/World.h"

ProductStock::ProductStock(EntryArena* arena)
{
    World* world = World::Current();
    if (!world)
        return;
    // One block holds all the products, taken from the arena when one is given, and every quantity
    // starts at 0.
    MakeRoom(world->GetProducts().Count(), arena);
    for (Product* product : world->GetProducts())
        entries.Emplace<ProductEntry>(product, u16(0));
}

ProductStock::ProductStock(const ProductStock& other) : StockList()
{
    MakeRoom(other.Count());
    for (StockEntry* entry : other.entries)
        entries.Emplace<ProductEntry>(static_cast<Product*>(entry->GetSupply()), entry->GetQuantity());
}

ProductStock& ProductStock::operator=(const ProductStock& other)
{
    if (this == &other)
        return *this;
    // Same products at the same places: the entries stay and only the quantities change.
    if (HasSameSupplies(other))
    {
        for (u16 i = 0; i < Count(); i++)
            entries.At(i)->SetQuantity(other.Get(i));
        return *this;
    }
    MakeRoom(other.Count());
    for (StockEntry* entry : other.entries)
        entries.Emplace<ProductEntry>(static_cast<Product*>(entry->GetSupply()), entry->GetQuantity());
    return *this;
}

void ProductStock::Assign(const ProductStock& other)
{
    for (u16 i = 0; i < Count() && i < other.Count(); i++)
        entries.At(i)->SetQuantity(other.Get(i));
}

void ProductStock::Subtract(const ProductStock& other)
{
    for (u16 i = 0; i < Count() && i < other.Count(); i++)
        entries.At(i)->SetQuantity(SubtractQuantity(Get(i), other.Get(i)));
}
