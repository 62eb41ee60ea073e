// Reads arbitrary bytes as a document's stored form. A refused image must leave an empty document;
// an accepted one must write a stored form that loads again and writes the same bytes. Either way
// every block and buffer is given back when the document goes.

#include "foundation/datatree/Document.h"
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
        Document document;
        if (!document.Load(input))
        {
            if (document.ChildCount() != 0 || document.PropertyCount() != 0 || document.Text() != nullptr ||
                registry.Count() != 0)
                std::abort();
        }
        else
        {
            MemoryStream first;
            first.WriteObject(document);
            first.Rewind();
            Document again;
            if (!again.Load(first))
                std::abort();
            MemoryStream second;
            second.WriteObject(again);
            if (first.Size() != second.Size() || std::memcmp(first.Data(), second.Data(), first.Size()) != 0)
                std::abort();
        }
    }
    balance.CheckBlocks();
    return 0;
}
