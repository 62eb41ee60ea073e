#pragma once

// A quantity of every resource of the world, money first: a treasury, a price, an upkeep, a
// market's goods. A Stock is a small value: made, copied, combined and thrown away freely. It reads
// the world's resources through the current World when it is made, so it can only be made while a
// World exists (one made without a World has no entries).
//
// Operations pair entries by resource. Sums and products saturate at 65535 (see Quantity.h),
// differences stop at 0; only ClampToMaximum bounds quantities by the rules.

#include "foundation/text/String.h"
#include "world/economy/StockList.h"

class ProductStock;
class Resource;

class Stock : public StockList
{
public:
    Stock();
    // A stock without entries yet, for a working value that an object keeps from turn to turn:
    // ClearToWorld, or assigning a stock to it, gives it the world's entries when it is first
    // used, so that an object that never works (a loaded player that never plays) takes nothing
    // from the heap for it.
    struct Unmade
    {
    };
    explicit Stock(Unmade) {}
    Stock(const Stock& other);
    // Takes over the other's entries and quantities exactly.
    Stock& operator=(const Stock& other);

    u16 GetMoney() const { return Get(0); }
    void SetMoney(u16 quantity) { Set(0, quantity); }

    // Makes every quantity 0, first taking the current world's resources when the stock holds
    // another number of entries (one made before the World was): the stock is then what Stock()
    // makes now.
    void ClearToWorld();
    void Assign(const Stock& other);
    void Add(const Stock& other);
    void AddEntry(const StockEntry& entry);
    // Adds the other times the factor: what adding a copy of it multiplied by the factor gives,
    // without the copy.
    void AddMultiple(const Stock& other, i32 factor);
    // Credits quantity x Output of each product to the product's resource; products without a
    // resource credit nothing.
    void AddProduction(const ProductStock& production);
    void AddProductEntry(const StockEntry& entry);
    void Subtract(const Stock& other);
    void SubtractEntry(const StockEntry& entry);
    void Multiply(i32 factor);
    // Integer division of every quantity; a divisor of 0 leaves the stock unchanged.
    void Divide(u16 divisor);
    Stock Scaled(i16 factor) const;

    bool IsWithin(const Stock& other) const;
    bool Covers(const Stock& other) const;
    u16 CountCovered(const Stock& other) const;

    void ClampToMaximum();

    // One line "id=quantity" per entry that is not 0, joined by line feeds.
    String ToText() const;

private:
    void CopyEntries(const Stock& other);
    StockEntry* Match(const StockEntry* entry, u16 index) const;
};
