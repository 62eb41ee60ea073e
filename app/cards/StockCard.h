#pragma once

// The turn's stock report (record "StockCard"): the income, the upkeep paid, the goods sold and
// bought by automatic trade and what the fortresses received ("IncomeInfo", "UpkeepInfo",
// "SellInfo", "BuyInfo", "AllocInfo", each with its name label "IncomeName", ... beside it). It
// takes no taps.
//
// The record lays the rows out one below the other, each one row of items high. A row whose goods
// wrap takes the height of all its rows and pushes the rows below it down; the card grows with
// them. A card grown taller than a page of the report splits there (SplitAt): the rows that do
// not fit go to a second card of the same record, whose rows start where the record's first row
// does.

#include "app/cards/ReportCard.h"

class Label;
class StockRecord;
class SuppliesInfo;

class StockCard : public ReportCard
{
public:
    static constexpr const char* RecordName = "StockCard";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    StockCard(Frame* parent, StockRecord& record);
    ~StockCard() override;

    void BindChildren() override;
    ReportCard* SplitAt(i32 height) override;

    // The first row the card shows (0 the income); a card split off shows the rows from there.
    u8 FirstRow() const { return firstRow; }

private:
    // A row of the card, top to bottom: its name label and its panel.
    struct Row
    {
        Label* StockCard::*name;
        SuppliesInfo* StockCard::*info;
    };
    static constexpr u8 RowCount = 5;
    static const Row Rows[RowCount];

    StockCard(Frame* parent, StockRecord& record, u8 firstRow);

    // Shows the rows from the first, each as high as its items need, and sizes the card to them.
    void Arrange();

    StockRecord& stockRecord;
    u8 firstRow = 0;
    // The record's room between the last row and the card's bottom.
    i16 roomBelow = 0;
    Label* incomeName = nullptr;
    SuppliesInfo* incomeInfo = nullptr;
    Label* upkeepName = nullptr;
    SuppliesInfo* upkeepInfo = nullptr;
    Label* sellName = nullptr;
    SuppliesInfo* sellInfo = nullptr;
    Label* buyName = nullptr;
    SuppliesInfo* buyInfo = nullptr;
    Label* allocName = nullptr;
    SuppliesInfo* allocInfo = nullptr;
};
