#include "world/economy/StockList.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/economy/EntryStorage.h"

StockList::~StockList() = default;

bool StockList::Load(InStream& stream)
{
    return LoadCountedEntries(stream, *this);
}

void StockList::Save(OutStream& stream) const
{
    stream.WriteU16(Count());
    for (StockEntry* entry : entries)
        entry->Save(stream);
}

u16 StockList::Get(u16 index) const
{
    StockEntry* entry = At(index);
    return entry ? entry->GetQuantity() : 0;
}

void StockList::Set(u16 index, u16 quantity)
{
    if (StockEntry* entry = At(index))
        entry->SetQuantity(quantity);
}

void StockList::Clear()
{
    for (StockEntry* entry : entries)
        entry->SetQuantity(0);
}

bool StockList::IsEmpty() const
{
    for (StockEntry* entry : entries)
        if (entry->GetQuantity() != 0)
            return false;
    return true;
}
