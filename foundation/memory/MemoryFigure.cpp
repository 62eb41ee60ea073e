#include "foundation/memory/MemoryFigure.h"

#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/Heap.h"

namespace
{
// The peaks of the heaps followed, one slot each; a heap made while every slot is taken (heaps
// nested deeper than any test or benchmark nests them) is read by its figure now.
struct Followed
{
    const Heap* heap = nullptr;
    u64 peak = 0;
};
constexpr int Slots = 16;
Followed followed[Slots];

Followed* SlotOf(const Heap* heap, bool take)
{
    Followed* free = nullptr;
    for (Followed& slot : followed)
    {
        if (slot.heap == heap)
            return &slot;
        if (!slot.heap && !free)
            free = &slot;
    }
    if (!take || !free)
        return nullptr;
    free->heap = heap;
    free->peak = 0;
    return free;
}
} // namespace

u64 MemoryFigure::BlocksOutsideHeap()
{
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    return registry && !registry->BlocksOnHeap() ? registry->TotalSize() : 0;
}

u64 MemoryFigure::InUse(const Heap* heap)
{
    return heap ? u64(heap->BytesInUse()) + BlocksOutsideHeap() : 0;
}

u64 MemoryFigure::Peak(const Heap* heap)
{
    if (!heap)
        return 0;
    const Followed* slot = SlotOf(heap, false);
    const u64 now = InUse(heap);
    return slot && slot->peak > now ? slot->peak : now;
}

void MemoryFigure::RestartPeak(const Heap* heap)
{
    if (Followed* slot = heap ? SlotOf(heap, true) : nullptr)
        slot->peak = InUse(heap);
}

void MemoryFigure::Note(const Heap* heap)
{
    if (Followed* slot = heap ? SlotOf(heap, true) : nullptr)
    {
        const u64 now = InUse(heap);
        if (now > slot->peak)
            slot->peak = now;
    }
}

void MemoryFigure::Forget(const Heap* heap)
{
    if (Followed* slot = SlotOf(heap, false))
        *slot = Followed();
}

double MemoryFigure::PercentOfDevice(double bytes)
{
    return 100.0 * bytes / double(DeviceHeap);
}
