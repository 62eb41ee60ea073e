/*
 * Keeps a growable array of untyped pointers in a block from the framework heap, with a u16 count
 * and capacity. Every size change goes through Reserve, which reallocates to an exact slot count
 * and leaves the list unchanged when the heap refuses. Append and Insert first call GrowForOne,
 * which adds ten slots at a time. Copies, moves and Release handle only the pointer block, never
 * the objects pointed to. Removing and reordering shift the slots with memmove, so the order of
 * the items is kept.
 */
#include "foundation/containers/PointerList.h"

#include "foundation/memory/Heap.h"

#include <cstring>

namespace
{
constexpr u32 GrowthStep = 10;
// The largest u16, which is the ceiling on both capacity and count.
constexpr u32 MaxSlots = 0xFFFF;

u32 SlotBytes(u32 slots)
{
    // The product is taken in u32, so even 65,535 slots of 8 bytes fit.
    return slots * static_cast<u32>(sizeof(void*));
}
} // namespace

PointerList::PointerList(u16 capacity)
{
    if (capacity == 0)
        return;
    items = static_cast<void**>(FrameworkAlloc(SlotBytes(capacity)));
    // When the allocation fails, the capacity stays 0 and the list is empty with no storage.
    if (items)
        this->capacity = capacity;
}

PointerList::PointerList(const PointerList& other)
{
    if (other.count == 0)
        return;
    // Only the other's used slots are copied, so its spare capacity is not.
    items = static_cast<void**>(FrameworkAlloc(SlotBytes(other.count)));
    if (!items)
        return;
    std::memcpy(items, other.items, SlotBytes(other.count));
    capacity = other.count;
    count = other.count;
}

PointerList::PointerList(PointerList&& other) noexcept
    : capacity(other.capacity), count(other.count), items(other.items)
{
    other.capacity = 0;
    other.count = 0;
    other.items = nullptr;
}

PointerList::~PointerList()
{
    Release();
}

PointerList& PointerList::operator=(const PointerList& other)
{
    Assign(other);
    return *this;
}

PointerList& PointerList::operator=(PointerList&& other) noexcept
{
    if (this != &other)
    {
        Release();
        capacity = other.capacity;
        count = other.count;
        items = other.items;
        other.capacity = 0;
        other.count = 0;
        other.items = nullptr;
    }
    return *this;
}

void PointerList::Release()
{
    // An empty list never touches the heap, so that one may outlive it.
    if (items)
        FrameworkFree(items);
    items = nullptr;
    capacity = 0;
    count = 0;
}

bool PointerList::Reserve(u16 n)
{
    if (n == capacity)
        return true;
    if (n == 0)
    {
        Release();
        return true;
    }
    // The old block, which is null when there is none, goes to the realloc, so the items are kept
    // up to the new size. On failure the old block stays as it was.
    void** resized = static_cast<void**>(FrameworkRealloc(items, SlotBytes(n)));
    if (!resized)
        return false;
    items = resized;
    capacity = n;
    // Shrinking below the count drops the items past n.
    if (count > n)
        count = n;
    return true;
}

bool PointerList::Compact()
{
    return Reserve(count);
}

bool PointerList::GrowForOne()
{
    if (count < capacity)
        return true;
    if (capacity >= MaxSlots)
        return false;
    // The sum is taken in u32 so it cannot wrap. For example, 65,530 + 10 = 65,540 is clamped to
    // 65,535.
    u32 grown = capacity + GrowthStep;
    return Reserve(static_cast<u16>(grown > MaxSlots ? MaxSlots : grown));
}

void PointerList::SetCount(u16 n)
{
    if (n > capacity)
        n = capacity;
    // Only the slots that newly come into use are set to null. Shrinking the count leaves the
    // slots past it as they were.
    for (u16 i = count; i < n; ++i)
        items[i] = nullptr;
    count = n;
}

bool PointerList::Assign(const PointerList& other)
{
    if (this == &other)
        return true;
    // The list is grown only when it is too small. Otherwise its capacity is kept.
    if (capacity < other.count && !Reserve(other.count))
        return false;
    if (other.count)
        std::memcpy(items, other.items, SlotBytes(other.count));
    count = other.count;
    return true;
}

bool PointerList::AppendAll(const PointerList& other)
{
    u32 added = other.count;
    if (added == 0)
        return true;
    // For example, 65,000 + 1,000 = 66,000 is above MaxSlots and is refused before anything
    // changes.
    u32 total = count + added;
    if (total > MaxSlots)
        return false;
    if (total > capacity && !Reserve(static_cast<u16>(total)))
        return false;
    // Reserve may have moved other.items when the other list is this one.
    std::memcpy(items + count, other.items, SlotBytes(added));
    count = static_cast<u16>(total);
    return true;
}

void* PointerList::Append(void* item)
{
    if (!item || !GrowForOne())
        return nullptr;
    items[count++] = item;
    return item;
}

void* PointerList::Insert(u16 index, void* item)
{
    if (!item || !GrowForOne())
        return nullptr;
    // The index is clamped only after growth, so a refused insert changes nothing.
    if (index > count)
        index = count;
    // With count 3 and index 1, slots 1 and 2 move up to 2 and 3.
    std::memmove(items + index + 1, items + index, SlotBytes(count - index));
    items[index] = item;
    ++count;
    return item;
}

void* PointerList::Remove(void* item)
{
    i32 index = IndexOf(item);
    return index < 0 ? nullptr : RemoveAt(static_cast<u16>(index));
}

void* PointerList::RemoveAt(u16 index)
{
    if (index >= count)
        return nullptr;
    void* item = items[index];
    --count;
    // The count is lowered first, so count - index is the number of slots after the removed one.
    std::memmove(items + index, items + index + 1, SlotBytes(count - index));
    return item;
}

void PointerList::RemoveDuplicates()
{
    u16 kept = 0;
    for (u16 i = 0; i < count; ++i)
    {
        bool seen = false;
        // Only the kept prefix is searched. Repeated null slots collapse to one.
        for (u16 j = 0; j < kept && !seen; ++j)
            seen = items[j] == items[i];
        if (!seen)
            items[kept++] = items[i];
    }
    count = kept;
}

i32 PointerList::IndexOf(const void* item) const
{
    // A null item is never found, even where the list holds null slots.
    if (!item)
        return -1;
    for (u16 i = 0; i < count; ++i)
    {
        if (items[i] == item)
            return i;
    }
    return -1;
}

void* PointerList::Move(u16 from, u16 to)
{
    if (from >= count)
        return nullptr;
    if (to >= count)
        to = static_cast<u16>(count - 1);
    void* item = items[from];
    if (from < to)
        std::memmove(items + from, items + from + 1, SlotBytes(to - from));
    else if (from > to)
        std::memmove(items + to + 1, items + to, SlotBytes(from - to));
    items[to] = item;
    return item;
}

void* PointerList::MoveItem(void* item, u16 to)
{
    i32 index = IndexOf(item);
    return index < 0 ? nullptr : Move(static_cast<u16>(index), to);
}
