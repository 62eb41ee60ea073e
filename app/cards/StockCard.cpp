/*
 * Lays out the stock card's five supply rows from the stock record and splits an overlong card
 * into a second one. BindChildren gives each present panel its stock and then calls Arrange, which
 * grows each shown row to fit its items and moves the rows below it down. SplitAt runs on the
 * arranged card. It hides the rows that pass a height and binds a new card that starts at the
 * first of them.
 */
#include "app/cards/StockCard.h"

#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/records/StockRecord.h"

const StockCard::Row StockCard::Rows[RowCount] = {
    {&StockCard::incomeName, &StockCard::incomeInfo}, {&StockCard::upkeepName, &StockCard::upkeepInfo},
    {&StockCard::sellName, &StockCard::sellInfo},     {&StockCard::buyName, &StockCard::buyInfo},
    {&StockCard::allocName, &StockCard::allocInfo},
};

const BoundChild StockCard::BoundChildren[] = {
    OptionalChild<&StockCard::incomeName>("IncomeName"), OptionalChild<&StockCard::incomeInfo>("IncomeInfo"),
    OptionalChild<&StockCard::upkeepName>("UpkeepName"), OptionalChild<&StockCard::upkeepInfo>("UpkeepInfo"),
    OptionalChild<&StockCard::sellName>("SellName"),     OptionalChild<&StockCard::sellInfo>("SellInfo"),
    OptionalChild<&StockCard::buyName>("BuyName"),       OptionalChild<&StockCard::buyInfo>("BuyInfo"),
    OptionalChild<&StockCard::allocName>("AllocName"),   OptionalChild<&StockCard::allocInfo>("AllocInfo"),
};

const ChildBindings StockCard::Bindings(BoundChildren, &ReportCard::Bindings);

StockCard::StockCard(Frame* parent, StockRecord& record) : StockCard(parent, record, 0) {}

StockCard::StockCard(Frame* parent, StockRecord& record, u8 firstRow)
    : ReportCard(parent, FindCardRecord(RecordName), record), stockRecord(record), firstRow(firstRow)
{
}

StockCard::~StockCard() = default;

void StockCard::BindChildren()
{
    ReportCard::BindChildren();
    // Same order as Rows, so stocks[i] goes to row i's panel; a row without a panel gets nothing.
    const Stock* stocks[RowCount] = {&stockRecord.GetIncome(), &stockRecord.GetUpkeep(),
                                     &stockRecord.GetSold(), &stockRecord.GetBought(),
                                     &stockRecord.GetAlloc()};
    for (u8 i = 0; i < RowCount; ++i)
        if (SuppliesInfo* panel = this->*Rows[i].info)
            panel->SetStock(stocks[i]);
    Arrange();
}

void StockCard::Arrange()
{
    // Where the record puts the rows: the first one's top, and the room below the last one.
    i32 top = -1;
    i32 bottom = 0;
    for (const Row& row : Rows)
        if (const SuppliesInfo* panel = this->*row.info)
        {
            if (top < 0)
                top = panel->TopLeft().y;
            if (panel->TopLeft().y + panel->Height() > bottom)
                bottom = panel->TopLeft().y + panel->Height();
        }
    if (top < 0)
        return;
    // Measured from the record's layout before any row moves: a card 60 high whose lowest panel
    // ends at 54 keeps 6.
    roomBelow = i16(Height() - bottom);
    // The record's gap between a row and the one above it stays; a shown row follows the one above.
    i32 recordBottom = -1;
    for (u8 i = 0; i < RowCount; ++i)
    {
        SuppliesInfo* panel = this->*Rows[i].info;
        Label* name = this->*Rows[i].name;
        if (!panel)
        {
            if (name)
                name->SetVisible(false);
            continue;
        }
        // Gaps come from the record's positions, which are still unmoved here. A panel at 34 under
        // one ending at 30 keeps a gap of 4, wherever the row above now ends.
        const i32 gap = recordBottom >= 0 ? panel->TopLeft().y - recordBottom : 0;
        recordBottom = panel->TopLeft().y + panel->Height();
        const i32 nameOffset = name ? name->TopLeft().y - panel->TopLeft().y : 0;
        if (i < firstRow)
        {
            panel->SetVisible(false);
            if (name)
                name->SetVisible(false);
            // Resetting gives the first shown row a gap of 0, so it starts at the record's first
            // row top.
            recordBottom = -1;
            continue;
        }
        // Rows that overlap in the record get no negative gap.
        top += gap > 0 ? gap : 0;
        panel->SetPosition(Point(panel->TopLeft().x, i16(top)));
        panel->SetHeight(panel->HeightForRows());
        if (name)
            name->SetPosition(Point(name->TopLeft().x, i16(top + nameOffset)));
        top += panel->Height();
    }
    // Example: rows at 10 and 34, each 20 high, with row 0 grown to 40. Row 1 moves to 54, the
    // rows end at 74 and the card becomes 80 high.
    SetHeight(i16(top + roomBelow));
}

ReportCard* StockCard::SplitAt(i32 height)
{
    // Positions and the height are the ones Arrange left, so this must run after binding.
    if (Height() <= height)
        return nullptr;
    // The first row past the height goes, with every row below it; the first shown row stays
    // whatever its height, so that every card shows something.
    for (u8 i = u8(firstRow + 1); i < RowCount; ++i)
    {
        SuppliesInfo* panel = this->*Rows[i].info;
        // A row whose bottom plus roomBelow fits the height stays; in the example above, a height
        // of 70 splits at row 1, since 74 + 6 exceeds it.
        if (!panel || panel->TopLeft().y + panel->Height() + roomBelow <= height)
            continue;
        for (u8 gone = i; gone < RowCount; ++gone)
        {
            if (SuppliesInfo* shown = this->*Rows[gone].info)
                shown->SetVisible(false);
            if (Label* name = this->*Rows[gone].name)
                name->SetVisible(false);
        }
        // The card now ends roomBelow under where the first removed row began: 54 + 6 = 60 in the
        // example.
        SetHeight(i16(panel->TopLeft().y + roomBelow));
        // The rest goes to a card with the same parent and record whose first row is i; it is
        // bound here because this method is its maker.
        return (new StockCard(Parent(), stockRecord, i))->Bind(Bindings);
    }
    // No row past the first shown one overflows, so the card stays as it is even when it is still
    // too tall.
    return nullptr;
}
