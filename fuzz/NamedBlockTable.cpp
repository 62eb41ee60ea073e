// Reads arbitrary bytes as a named block table. A refused table adds no entry and keeps no block;
// an accepted one writes a stored form that reads back to the same table.

#include "foundation/memory/NamedBlockTable.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        HeapDataBlockRegistry registry;
        MemoryStream input;
        if (!FillInput(input, data, size))
            return 0;
        NamedBlockTable table;
        table.Read(input);
        if (input.ReadFailed())
        {
            if (table.Count() != 0 || registry.Count() != 0)
                std::abort();
        }
        else
        {
            MemoryStream first;
            table.Write(first);
            first.Rewind();
            NamedBlockTable again;
            again.Read(first);
            MemoryStream second;
            again.Write(second);
            if (first.ReadFailed() || again.Count() != table.Count() || first.Size() != second.Size() ||
                std::memcmp(first.Data(), second.Data(), first.Size()) != 0)
                std::abort();
        }
    }
    balance.CheckBlocks();
    return 0;
}
