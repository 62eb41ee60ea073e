#pragma once

// The stock report of a turn start: the income, the goods sold and bought by automatic trade, the
// upkeep paid and what the fortresses received. The turn start inserts it first in the records.
//
// Stored form: Record's, then income, upkeep, sold, bought, alloc (note: not the constructor's
// order, which saves rely on).

#include "world/economy/Stock.h"
#include "world/records/Record.h"

class StockRecord : public Record
{
public:
    static constexpr const char* ClassNameText = "StockRecord";

    // The "World" text "StockRecord", no picture, the category "Stock".
    StockRecord(const Stock& income, const Stock& sold, const Stock& bought, const Stock& upkeep,
                const Stock& alloc);
    StockRecord(u32 id, LoadTag tag);
    ~StockRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    const Stock& GetIncome() const { return income; }
    const Stock& GetUpkeep() const { return upkeep; }
    const Stock& GetSold() const { return sold; }
    const Stock& GetBought() const { return bought; }
    const Stock& GetAlloc() const { return alloc; }

private:
    Stock income;
    Stock upkeep;
    Stock sold;
    Stock bought;
    Stock alloc;
};
