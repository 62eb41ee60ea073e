// Mounting an archive of 500 files and reading every member, with the framework heap's peak.

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/WindowStream.h"
#include "tools/common/WadWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
// 500 files of 64 to 4,159 bytes in 10 folders of 50, packed once for all runs.
MemoryStream& Archive()
{
    static MemoryStream* archive = nullptr;
    if (archive)
        return *archive;
    MemoryFileSystem files;
    std::string contents;
    for (int i = 0; i < 500; i++)
    {
        char path[64];
        std::snprintf(path, sizeof path, "Folder%02d/File%03d.dat", i % 10, i);
        contents.assign(64 + (i * 37) % 4096, static_cast<char>('a' + i % 26));
        files.AddFile(path, contents.data(), static_cast<u32>(contents.size()));
    }
    files.Root()->Sort(true);
    archive = new MemoryStream(0);
    WadWriter writer(*archive, 1, 0);
    if (!writer.Write(*files.Root()))
        std::abort();
    return *archive;
}

u32 ReadAll(Directory* folder, u8* buffer, u32 bufferSize)
{
    u32 total = 0;
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        InStream* in = folder->FileAt(i)->OpenRead();
        while (u32 got = in->Read(buffer, bufferSize))
            total += got;
        delete in;
    }
    for (u16 i = 0; i < folder->FolderCount(); i++)
        total += ReadAll(folder->FolderAt(i), buffer, bufferSize);
    return total;
}

void MountAndReadEveryMember(benchmark::State& state)
{
    MemoryStream& archive = Archive();
    Heap* outer = Heap::Current();
    u32 peak = 0;
    u8 buffer[4096];
    for (auto _ : state)
    {
        // A heap of its own for each run, so that its peak is the mount's and the reads' alone.
        MallocHeap heap;
        {
            WadFileSystem wad(new WindowStream(archive, 0, archive.Size()));
            UnionFileSystem files;
            files.AddMember(&wad);
            benchmark::DoNotOptimize(ReadAll(files.Root(), buffer, sizeof buffer));
        }
        peak = heap.PeakBytes();
        static_cast<MallocHeap*>(outer)->MakeCurrent();
    }
    state.counters["heap_peak_bytes"] = peak;
    state.counters["archive_bytes"] = archive.Size();
}
} // namespace

BENCHMARK(MountAndReadEveryMember)->Unit(benchmark::kMillisecond);
