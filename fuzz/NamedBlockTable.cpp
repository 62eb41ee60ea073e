// Reads arbitrary bytes as a named block table. A refused table adds no entry and keeps no block;
// an accepted one writes a stored form that reads back to the same table.
//
// Built with NAMED_BLOCK_TABLE_PLANTED_OVER_READ (the target NamedBlockTablePlantedOverRead, which
// scripts/fuzz.sh runs on the seeds and expects to fail), each input is also read in place by a
// reader that takes one byte more than the stream holds, as a count off by one would: the byte after
// the input must fail the input, or a reader's over-read could hide in the stream's buffer.

#include "foundation/memory/NamedBlockTable.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef NAMED_BLOCK_TABLE_PLANTED_OVER_READ
namespace
{
void ReadOneByteTooMany(const InStream& input)
{
    u32 available = 0;
    const u8* at = input.BytesInMemory(available);
    if (available > 0)
    {
        volatile u8 past = at[available];
        (void)past;
    }
}
} // namespace
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        HeapDataBlockRegistry registry;
        MemoryStream input;
        if (!FillInput(input, data, size))
            return 0;
#ifdef NAMED_BLOCK_TABLE_PLANTED_OVER_READ
        ReadOneByteTooMany(input);
#endif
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
