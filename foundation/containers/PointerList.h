#pragma once

// The growable array of pointers under every list of the program. It never owns what its items point
// to; the typed lists built on it (ReferenceList, PointerArray, ObjectList, StringList) decide that.
//
// The item storage comes from the counting heap. Append and Insert grow it 10 slots at a time; every
// other operation sets the capacity exactly. Capacity and count are u16: growth that would pass
// 65,535 slots is refused, as is growth the heap cannot provide; a refused operation changes nothing
// and reports it (false or null). Null items are never added by Append or Insert, but a list read
// from a stored form may hold null slots.
//
// Callers keep indexes in range; an index that is not is never trusted: At, RemoveAt and Move give
// null, Insert puts the item at the end, and Move clamps its target to the last place.

#include "foundation/Types.h"

class PointerList
{
public:
    explicit PointerList(u16 capacity = 0);
    // The copy's capacity is the other's count. When the heap fails the copy is empty.
    PointerList(const PointerList& other);
    PointerList(PointerList&& other) noexcept;
    ~PointerList();

    PointerList& operator=(const PointerList& other);
    PointerList& operator=(PointerList&& other) noexcept;

    // Frees the storage: capacity and count become 0.
    void Release();
    // Sets the capacity to n, cutting the count when it is larger; 0 frees the storage. False when
    // the heap failed; the list is then unchanged.
    [[nodiscard]] bool Reserve(u16 n);
    bool Compact();
    // Makes this list a copy of the other's items. False (and unchanged) when the heap failed.
    bool Assign(const PointerList& other);
    // Appends the other's items in order, growing exactly. False (and unchanged) when refused.
    bool AppendAll(const PointerList& other);
    // Returns the item, or null when it was null or the list could not grow.
    void* Append(void* item);
    // Puts the item at the index (0 <= index <= count); null when it was null or could not grow.
    void* Insert(u16 index, void* item);
    // Takes out the first occurrence and returns it; null when absent or null.
    void* Remove(void* item);
    void* RemoveAt(u16 index);
    // Keeps the first occurrence of every item, preserving order.
    void RemoveDuplicates();
    // -1 when absent or null.
    i32 IndexOf(const void* item) const;
    bool Contains(const void* item) const { return IndexOf(item) >= 0; }
    // Takes the item out at `from` and inserts it at `to`, which counts positions after the removal.
    void* Move(u16 from, u16 to);
    // Move from the item's index; null and no change when the item is absent.
    void* MoveItem(void* item, u16 to);
    // The item, or null when the index is not below the count.
    void* At(u16 index) const { return index < count ? items[index] : nullptr; }
    // Forgets the items; the storage stays.
    void Clear() { count = 0; }

    u16 Count() const { return count; }
    u16 Capacity() const { return capacity; }
    bool IsEmpty() const { return count == 0; }
    void** Items() const { return items; }

    // Sets the count to n, at most the capacity; slots that come into use hold null. The stored
    // forms use it, since a stored list keeps its null slots.
    void SetCount(u16 n);

    // Makes room for one more item as Append does: grows by the step of 10 (or to the 65,535-slot
    // ceiling) when full. For callers that must know an append will succeed before they make what
    // goes with it; stored lists keep their capacity, so they grow by the same step.
    [[nodiscard]] bool GrowForOne();

private:
    u16 capacity = 0;
    u16 count = 0;
    void** items = nullptr;
};
