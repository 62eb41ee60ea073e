// Mounts fuzzed bytes as an archive read from a file (a stream whose bytes are not in memory, which
// hands them out in pieces of a size the input picks) and as one in memory: the two trees are the
// same, and every member read through the file holds the bytes it holds in memory.

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"
#include "tests/foundation/support/SlowFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
std::string Contents(const FileEntry* file)
{
    InStream* in = file->OpenRead();
    if (!in)
        std::abort();
    std::string bytes;
    char buffer[300];
    while (u32 got = in->Read(buffer, sizeof buffer))
        bytes.append(buffer, got);
    delete in;
    return bytes;
}

bool SameName(const char* a, const char* b)
{
    return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
}

void Compare(const Directory* file, const Directory* memory)
{
    if (file->FileCount() != memory->FileCount() || file->FolderCount() != memory->FolderCount())
        std::abort();
    for (u16 i = 0; i < file->FileCount(); i++)
    {
        const FileEntry* a = file->FileAt(i);
        const FileEntry* b = memory->FileAt(i);
        if (!SameName(a->GetName(), b->GetName()) || a->Size() != b->Size() || a->Time() != b->Time() ||
            Contents(a) != Contents(b))
            std::abort();
    }
    for (u16 i = 0; i < file->FolderCount(); i++)
    {
        if (!SameName(file->FolderAt(i)->GetName().CStr(), memory->FolderAt(i)->GetName().CStr()))
            std::abort();
        Compare(file->FolderAt(i), memory->FolderAt(i));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    const HeapBalance balance(heap);
    if (size == 0 || size > 1 << 20)
        return 0;
    {
        const u32 chunk = 1 + u32(data[size - 1]) * 97;
        WadFileSystem file(new SlowFile(std::string(reinterpret_cast<const char*>(data), size), chunk));
        WadFileSystem memory(NewInputStream(data, size));
        if ((file.Root() == nullptr) != (memory.Root() == nullptr) ||
            file.IsComplete() != memory.IsComplete())
            std::abort();
        if (file.Root())
            Compare(file.Root(), memory.Root());
    }
    balance.CheckBlocks();
    return 0;
}
