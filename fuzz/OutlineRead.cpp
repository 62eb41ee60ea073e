// Reads arbitrary bytes as a map's outline file and walks what was kept: every point, every span,
// the hit test across each region's bounds and the lookup by id. Nothing may read past the file
// or the blocks, and counts larger than the file must be refused before anything is allocated.

#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "world/map/RegionSet.h"

#include <cstddef>
#include <cstdint>

namespace
{

struct Fixture
{
    MallocHeap heap;
    HeapDataBlockRegistry registry;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    MemoryStream stream;
    if (!FillInput(stream, data, size))
        return 0;
    RegionSet set(stream);

    u32 area = 0;
    for (RegionShape* region : set.GetRegions())
    {
        area += region->GetArea();
        for (u16 i = 0; i <= region->GetPointCount(); ++i)
            (void)region->GetPoint(i);
        i16 row = 0;
        i16 first = 0;
        i16 last = 0;
        for (u16 i = 0; i <= region->GetSpanCount(); ++i)
            (void)region->GetSpan(i, row, first, last);
        const Rect& bounds = region->GetBounds();
        // A few probes around the bounds' corners and the first span.
        (void)region->ContainsPoint(bounds.Left(), bounds.Top());
        (void)region->ContainsPoint(bounds.Right(), bounds.Bottom());
        if (region->GetSpan(0, row, first, last))
            (void)region->ContainsPoint(first, row);
        // A stored id of capacity 0 is no text and finds nothing; every other id finds a region.
        if (region->GetId().CStr() && set.Find(region->GetId().CStr()) == nullptr)
            __builtin_trap();
    }
    if (area != set.GetTotalArea())
        __builtin_trap();
    return 0;
}
