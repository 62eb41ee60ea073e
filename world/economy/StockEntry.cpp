/*
 * Holds a supply pointer and its quantity. Only the quantity is loaded and saved; the supply comes
 * from the entry's position in the world.
 */
#include "world/economy/StockEntry.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/economy/Product.h"
#include "world/economy/Resource.h"

StockEntry::~StockEntry() = default;

void StockEntry::Load(InStream& stream)
{
    quantity = stream.ReadU16();
}

void StockEntry::Save(OutStream& stream) const
{
    stream.WriteU16(quantity);
}

Resource* StockEntry::GetResource() const
{
    return static_cast<Resource*>(supply);
}

void StockEntry::ClampToMaximum()
{
    // An entry without a supply has maximum 0, so its quantity is cleared.
    u16 maximum = supply ? supply->GetMaxQuantity() : 0;
    if (quantity > maximum)
        quantity = maximum;
}

ProductEntry::ProductEntry(Product* product, u16 quantity) : StockEntry(product, quantity) {}

Product* ProductEntry::GetProduct() const
{
    return static_cast<Product*>(GetSupply());
}
