#include "foundation/persistence/PersistentRegistry.h"

#include "foundation/memory/Heap.h"
#include "foundation/persistence/Persistent.h"

#include <cstring>

PersistentRegistry::~PersistentRegistry()
{
    Release();
}

bool PersistentRegistry::Reserve(u32 total)
{
    if (total <= capacity)
        return true;
    if (static_cast<u64>(total) * sizeof(Persistent*) > 0xFFFFFFFFu)
        return false;
    void* moved = FrameworkRealloc(items, static_cast<u32>(total * sizeof(Persistent*)));
    if (!moved)
        return false;
    items = static_cast<Persistent**>(moved);
    capacity = total;
    return true;
}

bool PersistentRegistry::Append(Persistent* object)
{
    if (count == capacity)
    {
        u64 grown = capacity < 16 ? 16 : static_cast<u64>(capacity) * 2;
        if (grown > 0xFFFFFFFFu || !Reserve(static_cast<u32>(grown)))
            return false;
    }
    if (count > 0 && items[count - 1]->Id() >= object->Id())
        ascending = false;
    items[count++] = object;
    return true;
}

void PersistentRegistry::Remove(const Persistent* object)
{
    // From the back: objects made last tend to be destroyed first.
    for (u32 i = count; i-- > 0;)
    {
        if (items[i] == object)
        {
            std::memmove(items + i, items + i + 1, (count - i - 1) * sizeof(Persistent*));
            if (--count == 0)
                ascending = true;
            return;
        }
    }
}

u32 PersistentRegistry::IndexOfId(u32 id) const
{
    if (ascending)
    {
        // A loading image asks for each new identifier before it registers it, and identifiers
        // come in ascending order: the common answer costs no search.
        if (count == 0 || items[count - 1]->Id() < id)
            return count;
        // Objects made one after the other have consecutive identifiers: try the place the
        // identifier would have in an unbroken run before searching.
        u32 first = items[0]->Id();
        if (id >= first && id - first < count && items[id - first]->Id() == id)
            return id - first;
        u32 low = 0;
        u32 high = count;
        while (low < high)
        {
            u32 middle = low + (high - low) / 2;
            u32 found = items[middle]->Id();
            if (found == id)
                return middle;
            if (found < id)
                low = middle + 1;
            else
                high = middle;
        }
        return count;
    }
    for (u32 i = 0; i < count; ++i)
        if (items[i]->Id() == id)
            return i;
    return count;
}

void PersistentRegistry::Release()
{
    FrameworkFree(items);
    items = nullptr;
    count = capacity = 0;
    ascending = true;
}

void PersistentRegistry::Swap(PersistentRegistry& other)
{
    Persistent** otherItems = other.items;
    u32 otherCount = other.count;
    u32 otherCapacity = other.capacity;
    bool otherAscending = other.ascending;
    other.items = items;
    other.count = count;
    other.capacity = capacity;
    other.ascending = ascending;
    items = otherItems;
    count = otherCount;
    capacity = otherCapacity;
    ascending = otherAscending;
}
