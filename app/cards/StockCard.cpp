#include "app/cards/StockCard.h"

#include "app/panels/SuppliesInfo.h"
#include "world/records/StockRecord.h"

namespace
{
// A row of the card: its name label and its panel, top to bottom.
struct Row
{
    const char* name;
    const char* info;
};

constexpr Row Rows[] = {
    {"IncomeName", "IncomeInfo"}, {"UpkeepName", "UpkeepInfo"}, {"SellName", "SellInfo"},
    {"BuyName", "BuyInfo"},       {"AllocName", "AllocInfo"},
};
constexpr u8 RowCount = sizeof(Rows) / sizeof(Rows[0]);
} // namespace

const BoundChild StockCard::BoundChildren[] = {
    {"IncomeInfo", false}, {"UpkeepInfo", false}, {"SellInfo", false},
    {"BuyInfo", false},    {"AllocInfo", false},
};

const ChildBindings StockCard::Bindings(BoundChildren, &ReportCard::Bindings);

StockCard::StockCard(Frame* parent, StockRecord& record) : StockCard(parent, record, 0) {}

StockCard::StockCard(Frame* parent, StockRecord& record, u8 firstRow)
    : ReportCard(parent, FindCardRecord(RecordName), record, Bindings), stockRecord(record),
      firstRow(firstRow)
{
    const Stock* stocks[RowCount] = {&record.GetIncome(), &record.GetUpkeep(), &record.GetSold(),
                                     &record.GetBought(), &record.GetAlloc()};
    for (u8 i = 0; i < RowCount; ++i)
        if (auto* panel = Child<SuppliesInfo>(Rows[i].info))
            panel->SetStock(stocks[i]);
    Arrange();
}

StockCard::~StockCard() = default;

void StockCard::Arrange()
{
    // Where the record puts the rows: the first one's top, and the room below the last one.
    i32 top = -1;
    i32 bottom = 0;
    for (const Row& row : Rows)
        if (const auto* panel = Child<SuppliesInfo>(row.info))
        {
            if (top < 0)
                top = panel->TopLeft().y;
            if (panel->TopLeft().y + panel->Height() > bottom)
                bottom = panel->TopLeft().y + panel->Height();
        }
    if (top < 0)
        return;
    roomBelow = i16(Height() - bottom);
    // The record's gap between a row and the one above it stays; a shown row follows the one above.
    i32 recordBottom = -1;
    for (u8 i = 0; i < RowCount; ++i)
    {
        auto* panel = Child<SuppliesInfo>(Rows[i].info);
        Component* name = FindChild(Rows[i].name);
        if (!panel)
        {
            if (name)
                name->SetVisible(false);
            continue;
        }
        const i32 gap = recordBottom >= 0 ? panel->TopLeft().y - recordBottom : 0;
        recordBottom = panel->TopLeft().y + panel->Height();
        const i32 nameOffset = name ? name->TopLeft().y - panel->TopLeft().y : 0;
        if (i < firstRow)
        {
            panel->SetVisible(false);
            if (name)
                name->SetVisible(false);
            recordBottom = -1;
            continue;
        }
        top += gap > 0 ? gap : 0;
        panel->SetPosition(Point(panel->TopLeft().x, i16(top)));
        panel->SetHeight(panel->HeightForRows());
        if (name)
            name->SetPosition(Point(name->TopLeft().x, i16(top + nameOffset)));
        top += panel->Height();
    }
    SetHeight(i16(top + roomBelow));
}

ReportCard* StockCard::SplitAt(i32 height)
{
    if (Height() <= height)
        return nullptr;
    // The first row past the height goes, with every row below it; the first shown row stays
    // whatever its height, so that every card shows something.
    for (u8 i = u8(firstRow + 1); i < RowCount; ++i)
    {
        auto* panel = Child<SuppliesInfo>(Rows[i].info);
        if (!panel || panel->TopLeft().y + panel->Height() + roomBelow <= height)
            continue;
        for (u8 gone = i; gone < RowCount; ++gone)
        {
            if (Component* shown = FindChild(Rows[gone].info))
                shown->SetVisible(false);
            if (Component* name = FindChild(Rows[gone].name))
                name->SetVisible(false);
        }
        SetHeight(i16(panel->TopLeft().y + roomBelow));
        return new StockCard(Parent(), stockRecord, i);
    }
    return nullptr;
}
