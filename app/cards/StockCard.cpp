#include "app/cards/StockCard.h"

#include "app/panels/SuppliesInfo.h"
#include "world/records/StockRecord.h"

#include <utility>

namespace
{
constexpr BoundChild StockCardChildren[] = {
    {"IncomeInfo", false}, {"UpkeepInfo", false}, {"SellInfo", false},
    {"BuyInfo", false},    {"AllocInfo", false},
};
} // namespace

const ChildBindings StockCard::Bindings(StockCardChildren, &ReportCard::Bindings);

StockCard::StockCard(Frame* parent, StockRecord& record)
    : ReportCard(parent, FindCardRecord(RecordName), record, Bindings)
{
    const std::pair<const char*, const Stock*> panels[] = {
        {"IncomeInfo", &record.GetIncome()}, {"UpkeepInfo", &record.GetUpkeep()},
        {"SellInfo", &record.GetSold()},     {"BuyInfo", &record.GetBought()},
        {"AllocInfo", &record.GetAlloc()},
    };
    for (const auto& [panelName, stock] : panels)
        if (auto* panel = Child<SuppliesInfo>(panelName))
            panel->SetStock(stock);
}

StockCard::~StockCard() = default;
