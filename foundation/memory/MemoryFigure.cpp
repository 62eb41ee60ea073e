#include "foundation/memory/MemoryFigure.h"

#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/Heap.h"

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
    return heap ? u64(heap->PeakBytes()) + BlocksOutsideHeap() : 0;
}

double MemoryFigure::PercentOfDevice(double bytes)
{
    return 100.0 * bytes / double(DeviceHeap);
}
