/*
 * Holds copies of five stocks for the turn's stock report and stores them after Record's values.
 */
#include "world/records/StockRecord.h"

#include "foundation/streams/InStream.h"
#include "world/records/WorldText.h"

StockRecord::StockRecord(const Stock& income, const Stock& sold, const Stock& bought, const Stock& upkeep,
                         const Stock& alloc)
    : Record(ClassNameText, WorldText("StockRecord"), nullptr), income(income), upkeep(upkeep), sold(sold),
      bought(bought), alloc(alloc)
{
    AddCategory("Stock");
}

StockRecord::StockRecord(u32 id, LoadTag tag) : Record(id, tag) {}

StockRecord::~StockRecord() = default;

void StockRecord::Load(InStream& stream)
{
    Record::Load(stream);
    bool ok = income.Load(stream);
    // Each stock is still loaded after an earlier one fails, because the Load call comes before &&
    // and is never short-circuited. Any failure marks the stream as failed once all five have been
    // read.
    ok = upkeep.Load(stream) && ok;
    ok = sold.Load(stream) && ok;
    ok = bought.Load(stream) && ok;
    ok = alloc.Load(stream) && ok;
    if (!ok)
        stream.MarkReadFailed();
}

void StockRecord::Save(OutStream& stream) const
{
    Record::Save(stream);
    income.Save(stream);
    upkeep.Save(stream);
    sold.Save(stream);
    bought.Save(stream);
    alloc.Save(stream);
}
