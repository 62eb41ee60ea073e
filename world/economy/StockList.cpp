/*
 * Manages the entries shared by Stock and ProductStock. Saving writes only quantities, loading
 * hands the stream to LoadCountedEntries, and lookups go by supply identity or by the supply's id.
 */
#include "world/economy/StockList.h"

#include "foundation/datatree/Node.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/economy/EntryStorage.h"
#include "world/economy/Supply.h"

StockList::~StockList() = default;

bool StockList::Load(InStream& stream)
{
    return LoadCountedEntries(stream, *this);
}

void StockList::Save(OutStream& stream) const
{
    // Each quantity is what the entry's Save writes.
    SaveCountedEntries(stream, entries, [](const StockEntry* entry) { return entry->GetQuantity(); });
}

void StockList::MakeRoom(u16 n, EntryArena* arena)
{
    (void)entries.Reset(n, arena);
}

bool StockList::HasSameSupplies(const StockList& other) const
{
    if (Count() != other.Count())
        return false;
    for (u16 i = 0; i < Count(); i++)
        if (!At(i) || !other.At(i) || At(i)->GetSupply() != other.At(i)->GetSupply())
            return false;
    return true;
}

void StockList::Clear()
{
    for (StockEntry* entry : entries)
        entry->SetQuantity(0);
}

bool StockList::IsEmpty() const
{
    // Any non-zero quantity makes the list non-empty; a list without entries counts as empty.
    for (StockEntry* entry : entries)
        if (entry->GetQuantity() != 0)
            return false;
    return true;
}

StockEntry* StockList::Find(const Supply* supply) const
{
    for (StockEntry* entry : entries)
        if (entry->GetSupply() == supply)
            return entry;
    return nullptr;
}

StockEntry* StockList::FindByName(const char* id) const
{
    for (StockEntry* entry : entries)
        if (entry->GetSupply()->HasId(id))
            return entry;
    return nullptr;
}

void StockList::ReadNode(const Node* node)
{
    if (!node)
        return;
    // Children are matched by name, so their order in the node does not matter. When a name
    // repeats, the last child's quantity stays.
    for (u16 i = 0; i < node->ChildCount(); i++)
    {
        const Node* child = node->Child(i);
        if (StockEntry* entry = FindByName(child->GetName()))
            entry->SetQuantity(u16(child->GetInteger(0, 0)));
    }
}
