#pragma once

// The turn's stock report (record "StockCard"): the income, the upkeep paid, the goods sold and
// bought by automatic trade and what the fortresses received ("IncomeInfo", "UpkeepInfo",
// "SellInfo", "BuyInfo", "AllocInfo"). It takes no taps.

#include "app/cards/ReportCard.h"

class StockRecord;

class StockCard : public ReportCard
{
public:
    static constexpr const char* RecordName = "StockCard";
    static const ChildBindings Bindings;

    StockCard(Frame* parent, StockRecord& record);
    ~StockCard() override;
};
