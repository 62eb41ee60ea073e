// Opens fuzzed bytes as a block container: the first two bytes give the header's length, the header
// follows and the rest is the data. Lists the tree, reads every file, writes into one, deletes
// another and destroys the container, which writes the header back.

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/IdxFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
// Walks the tree depth first, each folder's files before its subfolders. It reads each file to its
// end in 256-byte chunks and records the first and last file it meets.
void ReadEverything(Directory* folder, FileEntry*& first, FileEntry*& last)
{
    u8 buffer[256];
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        FileEntry* file = folder->FileAt(i);
        InStream* in = file->OpenRead();
        if (!in)
            std::abort();
        u32 total = 0;
        // The loop ends on the first read that returns 0 bytes.
        while (u32 got = in->Read(buffer, sizeof buffer))
            total += got;
        // Reading may return fewer bytes than the file's size, but never more.
        if (total > file->Size())
            std::abort();
        delete in;
        if (!first)
            first = file;
        last = file;
    }
    for (u16 i = 0; i < folder->FolderCount(); i++)
        ReadEverything(folder->FolderAt(i), first, last);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    // The balance is taken before the size check; an input that is refused returns without
    // checking it.
    const HeapBalance balance(heap);
    if (size < 2 || size > 1 << 20)
        return 0;
    // The first two bytes give the header length, low byte first, clamped to the bytes present.
    // For size 10 with 0xFF 0x00, the length 255 becomes 8 and the data part is empty.
    size_t headerSize = data[0] | data[1] << 8;
    if (headerSize > size - 2)
        headerSize = size - 2;
    {
        // The container takes both streams as its own.
        IdxFileSystem idx(NewInputStream(data + 2, headerSize),
                          NewInputStream(data + 2 + headerSize, size - 2 - headerSize));
        if (idx.Root())
        {
            FileEntry* first = nullptr;
            FileEntry* last = nullptr;
            ReadEverything(idx.Root(), first, last);
            if (first)
            {
                OutStream* out = first->OpenWrite(false);
                static const char text[] = "written by the fuzzer across a few blocks of the file";
                // sizeof includes the terminating NUL, so each copy writes it too.
                for (int i = 0; i < 4; i++)
                    out->Write(text, sizeof text);
                delete out;
            }
            // The last file is deleted only when it is not the file just written, and the delete
            // must succeed.
            if (last && last != first && !last->Delete())
                std::abort();
            // The path includes a folder part as well as a file name.
            FileEntry* made = idx.Root()->CreateFile("Made/new", 0);
            if (made)
            {
                OutStream* out = made->OpenWrite(true);
                // This writes up to the first 600 bytes of the input.
                out->Write(data, static_cast<u32>(size < 600 ? size : 600));
                delete out;
            }
        }
    }
    // Only the number of blocks is compared, not the bytes in use.
    balance.CheckBlocks();
    return 0;
}
