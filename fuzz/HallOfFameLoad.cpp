// Feeds arbitrary bytes to the hall of fame as its ".hsc" file. Reading must not go past the file,
// and a file that reads as valid must be written back byte for byte; one that does not must be
// left alone.

#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "world/session/HallOfFame.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    MemoryFileSystem files;
    if (!files.AddFile("Test.hsc", data, u32(size)))
        return 0;
    HallOfFame hall(files.Root(), "Test");
    bool valid = hall.Load();
    if (valid && !hall.Save())
        __builtin_trap();
    const u8* stored = nullptr;
    u32 storedSize = 0;
    if (!files.Contents("/Test.hsc", stored, storedSize) || storedSize != size ||
        (size > 0 && std::memcmp(stored, data, size) != 0))
        __builtin_trap();
    return 0;
}
