// Reads arbitrary bytes as the stored forms of String, StringList, MemorySettings and a
// ReferenceList, and checks that every string read is terminated inside its buffer and that what
// was read can be written again.

#include "foundation/containers/ReferenceList.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"

#include <cstdlib>
#include <cstring>

namespace
{
class Target : public Persistent
{
public:
    Target() : Persistent("Target") {}
};

void CheckTerminated(const String& text)
{
    if (text.CStr() && !std::memchr(text.CStr(), 0, text.Capacity()))
        std::abort();
}

void Load(MemoryStream& stream, const u8* data, size_t size)
{
    stream.Clear();
    stream.ClearReadFailed();
    if (size)
        stream.Write(data, static_cast<u32>(size));
    stream.Rewind();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size)
{
    static MallocHeap heap;
    heap.MakeCurrent();
    ObjectStore store;
    Target targets[3];
    MemoryStream stream;
    MemoryStream output;

    Load(stream, data, size);
    String text;
    text.Read(stream);
    CheckTerminated(text);
    text.Write(output);

    Load(stream, data, size);
    StringList list;
    list.Read(stream);
    for (const String* element : list)
        CheckTerminated(*element);
    list.Write(output);

    Load(stream, data, size);
    MemorySettings settings;
    settings.Read(stream);
    settings.Write(output);

    Load(stream, data, size);
    ReferenceList<Target> references;
    references.Read(stream);
    if (references.Count() > references.Capacity())
        std::abort();
    references.Write(output);
    return 0;
}
