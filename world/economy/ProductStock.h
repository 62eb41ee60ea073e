#pragma once

// A quantity of every product of the world, in the world's order: a land's production, the
// production amounts of maps and incidents. Made through the current World like a Stock.

#include "world/economy/StockList.h"

class Product;

class ProductStock : public StockList
{
public:
    ProductStock() : ProductStock(nullptr) {}
    // The entries take their room from the arena when it has enough left (see EntryArena): the
    // lists an object makes together share one allocation.
    explicit ProductStock(EntryArena* arena);
    ProductStock(const ProductStock& other);
    ProductStock& operator=(const ProductStock& other);

    // Entry i takes the other's entry i, product and quantity.
    void Assign(const ProductStock& other);
    // Entry i minus the other's entry i, never below 0.
    void Subtract(const ProductStock& other);
};
