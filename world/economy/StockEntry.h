#pragma once

// One quantity of a Stock (a Resource) or of a ProductStock (a Product). The supply belongs to the
// World; the entry only points at it.

#include "foundation/Types.h"

class InStream;
class OutStream;
class Product;
class Resource;
class Supply;

class StockEntry
{
public:
    StockEntry(Supply* supply, u16 quantity) : supply(supply), quantity(quantity) {}
    virtual ~StockEntry();

    // The quantity as two bytes, little-endian.
    virtual void Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    Supply* GetSupply() const { return supply; }
    // The supply as the resource it is in a Stock.
    Resource* GetResource() const;
    u16 GetQuantity() const { return quantity; }
    void SetQuantity(u16 value) { quantity = value; }

    // The quantity becomes at most the supply's MaxQuantity; a MaxQuantity of 0 clears it.
    void ClampToMaximum();

private:
    Supply* supply;
    u16 quantity;
};

class ProductEntry : public StockEntry
{
public:
    ProductEntry(Product* product, u16 quantity);

    Product* GetProduct() const;
};
