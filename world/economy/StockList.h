#pragma once

// The common base of Stock and ProductStock: the entries, one per supply of the loaded world in the
// world's order, so that two lists of one world pair their entries by index. The entries are made
// together in one block at the list's final size.
//
// Stored form: u16 number of entries, then each entry's u16 quantity. No identifiers are written;
// the entries are matched by position to the loaded world. A stored count that differs from the
// world's number of supplies means the save was made under other rules: Load refuses it, leaves
// every quantity as it was and consumes the stored quantities so that the stream stays in step.

#include "foundation/containers/EntryBlock.h"
#include "world/economy/StockEntry.h"

class Node;

class StockList
{
public:
    StockList() = default;
    virtual ~StockList();

    StockList(const StockList&) = delete;
    StockList& operator=(const StockList&) = delete;

    // False when the stored count does not match or the stream ran short; nothing changes then.
    [[nodiscard]] virtual bool Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    u16 Count() const { return entries.Count(); }
    // Entry i, or none past the end.
    StockEntry* At(u16 index) const { return entries.At(index); }
    // Quantity i, 0 past the end. Inline: the turn's sums and prices ask for quantities by the
    // thousand.
    u16 Get(u16 index) const
    {
        StockEntry* entry = At(index);
        return entry ? entry->GetQuantity() : 0;
    }
    // Sets quantity i; nothing past the end.
    void Set(u16 index, u16 quantity)
    {
        if (StockEntry* entry = At(index))
            entry->SetQuantity(quantity);
    }

    void Clear();
    bool IsEmpty() const;

    // The entry of that supply (by identity), or none.
    StockEntry* Find(const Supply* supply) const;
    // The entry whose supply id equals the text (byte-wise), or none.
    StockEntry* FindByName(const char* id) const;
    // Each child names a supply and gives its quantity (0 without a value); children that name no
    // supply of the world are skipped; supplies not named keep their quantities.
    void ReadNode(const Node* node);

protected:
    // Deletes the entries and makes room for n new ones (StockEntry or ProductEntry, made with
    // entries.Emplace) in one block, from the arena when one is given and has the room; when the
    // heap refuses, the list stays without entries.
    void MakeRoom(u16 n, EntryArena* arena = nullptr);
    // True when the other list holds the same supplies at the same places, so that copying it is
    // copying its quantities.
    bool HasSameSupplies(const StockList& other) const;

    EntryBlock<StockEntry> entries;
};
