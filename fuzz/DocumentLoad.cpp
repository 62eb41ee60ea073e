// Reads arbitrary bytes as a document's stored form. A refused image must leave an empty document;
// an accepted one must have every text inside its block, which the tree walk below touches.

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

size_t Touch(const Node& node)
{
    size_t sum = 0;
    if (node.GetName() != nullptr)
        sum += std::strlen(node.GetName());
    if (node.GetType() != nullptr)
        sum += std::strlen(node.GetType());
    for (u8 i = 0; i < node.ValueCount(); ++i)
    {
        const char* value = node.GetText(i);
        if (value != nullptr)
            sum += std::strlen(value);
    }
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        sum += Touch(*node.Property(i));
    for (u16 i = 0; i < node.ChildCount(); ++i)
        sum += Touch(*node.Child(i));
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    static HeapDataBlockRegistry registry;
    MemoryStream stream(0);
    if (size > 0)
        stream.Write(data, static_cast<u32>(size));
    stream.Rewind();
    Document document;
    if (document.Load(stream))
    {
        volatile size_t sum = Touch(document);
        (void)sum;
    }
    else if (document.ChildCount() != 0 || document.PropertyCount() != 0 || document.Text() != nullptr)
    {
        std::abort();
    }
    return 0;
}
