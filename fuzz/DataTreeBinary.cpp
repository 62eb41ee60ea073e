// Reads arbitrary bytes as a stored data tree. The first two bytes give the length of the text the
// offsets refer to (little-endian, cut to what follows); the text follows, then the stored tree.
// Whatever loads must point only into the text.

#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

size_t Touch(const Node& node)
{
    size_t sum = 0;
    auto touch = [&](const char* text)
    {
        if (text)
            sum += std::strlen(text);
    };
    touch(node.GetName());
    touch(node.GetType());
    for (u8 i = 0; i < node.ValueCount(); ++i)
        touch(node.GetText(i));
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
    if (size < 2 || size > 0x100000)
        return 0;
    size_t textLength = static_cast<size_t>(data[0]) | (static_cast<size_t>(data[1]) << 8);
    if (textLength > size - 2)
        textLength = size - 2;
    char* text = static_cast<char*>(FrameworkAlloc(static_cast<u32>(textLength + 1)));
    if (!text)
        return 0;
    std::memcpy(text, data + 2, textLength);
    text[textLength] = 0;

    MemoryStream stream;
    if (!FillInput(stream, data + 2 + textLength, size - 2 - textLength))
        std::abort();
    {
        Node node;
        if (node.LoadBinary(stream, text, static_cast<u32>(textLength + 1)))
        {
            volatile size_t sum = Touch(node);
            (void)sum;
            MemoryStream again;
            node.SaveBinary(again, text);
        }
    }
    FrameworkFree(text);
    return 0;
}
