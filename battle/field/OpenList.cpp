/*
 * A binary min-heap of cell pointers whose slots are mirrored in each cell's heapIndex. Push
 * stamps an opening order and sifts up. PopLowest moves the last item to the root and sifts it
 * down. Lowered sifts a cell up after its f drops. Reserve must come before any Push, since
 * capacity starts at 0.
 */
#include "battle/field/OpenList.h"

#include "battle/field/FieldObject.h"
#include "foundation/memory/Heap.h"

OpenList::~OpenList()
{
    FrameworkFree(items);
}

bool OpenList::Reserve(u32 cells)
{
    // Any old storage and contents are discarded, so Reserve belongs before a search, never during
    // one.
    FrameworkFree(items);
    items = nullptr;
    count = 0;
    capacity = 0;
    if (cells == 0)
        return true;
    items = static_cast<FieldObject**>(FrameworkAlloc(cells * u32(sizeof(FieldObject*))));
    if (!items)
        return false;
    capacity = cells;
    return true;
}

void OpenList::Clear()
{
    count = 0;
    nextOrder = 0;
}

bool OpenList::Before(const FieldObject* a, const FieldObject* b)
{
    return a->f < b->f || (a->f == b->f && a->openOrder < b->openOrder);
}

void OpenList::Place(u32 index, FieldObject* cell)
{
    items[index] = cell;
    cell->heapIndex = index;
}

bool OpenList::Push(FieldObject* cell)
{
    if (count >= capacity)
        return false;
    cell->openOrder = nextOrder++;
    Place(count, cell);
    SiftUp(count++);
    return true;
}

FieldObject* OpenList::PopLowest()
{
    if (count == 0)
        return nullptr;
    FieldObject* lowest = items[0];
    --count;
    if (count > 0)
    {
        Place(0, items[count]);
        SiftDown(0);
    }
    return lowest;
}

void OpenList::Lowered(FieldObject* cell)
{
    // A cell not in the heap is ignored: a heapIndex left from an earlier search may lie past
    // count or name another cell's slot.
    if (cell->heapIndex < count && items[cell->heapIndex] == cell)
        SiftUp(cell->heapIndex);
}

void OpenList::SiftUp(u32 index)
{
    FieldObject* cell = items[index];
    while (index > 0)
    {
        // Example: indices 5 and 6 both have parent 2.
        u32 parent = (index - 1) / 2;
        if (!Before(cell, items[parent]))
            break;
        Place(index, items[parent]);
        index = parent;
    }
    Place(index, cell);
}

void OpenList::SiftDown(u32 index)
{
    FieldObject* cell = items[index];
    for (;;)
    {
        u32 child = 2 * index + 1;
        if (child >= count)
            break;
        if (child + 1 < count && Before(items[child + 1], items[child]))
            ++child;
        if (!Before(items[child], cell))
            break;
        Place(index, items[child]);
        index = child;
    }
    Place(index, cell);
}
