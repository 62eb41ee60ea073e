// Reads arbitrary bytes as the stored forms of String, StringList, MemorySettings and a
// ReferenceList, and checks that every string read is terminated inside its buffer and that what
// was read can be written again.
//
// A few bytes can ask for a list of 65,535 references or a string of 65,535 bytes, whose stored
// forms then run to hundreds of kilobytes: the output stream is made once with room for all four
// and emptied for each input, since growing it 256 bytes at a time under the sanitizer held the
// target to a handful of inputs a second.

#include "foundation/containers/ReferenceList.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "fuzz/FuzzInput.h"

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

// The input again from its start, for the next stored form.
void Again(MemoryStream& stream)
{
    stream.ClearReadFailed();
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
    // The largest forms: a string of 65,535 bytes, string lists and settings of 65,535 entries of at
    // least two bytes, 65,535 references; a larger output still grows as it must.
    static MemoryStream* output = new MemoryStream(4u << 20);
    output->Rewind();
    output->SetSize(0);

    if (!FillInput(stream, data, size))
        return 0;
    String text;
    text.Read(stream);
    CheckTerminated(text);
    text.Write(*output);

    Again(stream);
    StringList list;
    list.Read(stream);
    for (const String* element : list)
        CheckTerminated(*element);
    list.Write(*output);

    Again(stream);
    MemorySettings settings;
    settings.Read(stream);
    settings.Write(*output);

    Again(stream);
    ReferenceList<Target> references;
    references.Read(stream);
    if (references.Count() > references.Capacity())
        std::abort();
    references.Write(*output);
    return 0;
}
