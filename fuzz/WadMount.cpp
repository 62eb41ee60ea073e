// Mounts fuzzed bytes as an archive, alone and twice in a union, and reads every member whole.

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
void ReadEverything(Directory* folder)
{
    u8 buffer[256];
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        FileEntry* file = folder->FileAt(i);
        InStream* in = file->OpenRead();
        if (!in)
            std::abort();
        u32 total = 0;
        while (u32 got = in->Read(buffer, sizeof buffer))
            total += got;
        // A member in the tree has all of its bytes inside the archive.
        if (total != file->Size())
            std::abort();
        delete in;
    }
    for (u16 i = 0; i < folder->FolderCount(); i++)
        ReadEverything(folder->FolderAt(i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    const HeapBalance balance(heap);
    if (size > 1 << 20)
        return 0;
    {
        WadFileSystem first(NewInputStream(data, size));
        WadFileSystem second(NewInputStream(data, size));
        if (first.Root())
            ReadEverything(first.Root());
        UnionFileSystem files;
        files.BeginUpdate();
        files.AddMember(&first);
        files.AddMember(&second);
        files.EndUpdate();
        ReadEverything(files.Root());
        files.RemoveMember(&second);
        ReadEverything(files.Root());
    }
    balance.CheckBlocks();
    return 0;
}
