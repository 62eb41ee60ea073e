// Mounting an archive of 500 files and reading every member, with the framework heap's peak; and
// mounting a folder as full as a folder can be (65,535 files, every name written twice, the later
// copy winning), against a plain byte scan of the same archive as its baseline.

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
// 65,535 small files in one folder, every name written twice: a mount looks every entry up among
// those read before it.
MemoryStream& FullFolderArchive()
{
    static MemoryStream* archive = nullptr;
    if (archive)
        return *archive;
    archive = new MemoryStream(0);
    auto put = [](const void* data, u32 size)
    {
        if (archive->Write(data, size) != size)
            std::abort();
    };
    auto putU32 = [&put](u32 value)
    {
        const u8 bytes[4] = {static_cast<u8>(value), static_cast<u8>(value >> 8),
                             static_cast<u8>(value >> 16), static_cast<u8>(value >> 24)};
        put(bytes, 4);
    };
    const u8 header[16] = {'L', 'u', 'm', 'W', 'A', 'D', 0, 'R', 'e', 'v', '2', 0, 0, 0, 0, 0};
    put(header, sizeof header);
    const u8 folder[] = {1, 5, 0, 'F', 'u', 'l', 'l', 0};
    put(folder, sizeof folder);
    for (int copy = 0; copy < 2; copy++)
        for (u32 i = 0; i < 0xFFFF; i++)
        {
            char name[16];
            int length = std::snprintf(name, sizeof name, "File%05u", static_cast<unsigned>(i));
            const u8 entry[3] = {2, static_cast<u8>(length + 1), 0};
            put(entry, sizeof entry);
            put(name, static_cast<u32>(length + 1));
            putU32(4);
            putU32(static_cast<u32>(copy));
            putU32(i);
        }
    const u8 end[2] = {0, 0};
    put(end, sizeof end);
    return *archive;
}

void MountAFullFolder(benchmark::State& state)
{
    MemoryStream& archive = FullFolderArchive();
    for (auto _ : state)
    {
        WadFileSystem wad(new WindowStream(archive, 0, archive.Size()));
        if (!wad.IsComplete() || wad.Root()->FolderAt(0)->FileCount() != 0xFFFF)
            std::abort();
        benchmark::DoNotOptimize(wad.Root());
    }
    state.counters["archive_bytes"] = archive.Size();
}

// The baseline: one pass over the same bytes.
void ScanTheFullFolderArchive(benchmark::State& state)
{
    MemoryStream& archive = FullFolderArchive();
    for (auto _ : state)
    {
        u32 sum = 0;
        for (u32 i = 0; i < archive.Size(); i++)
            sum += archive.Data()[i];
        benchmark::DoNotOptimize(sum);
    }
}
} // namespace

BENCHMARK(MountAndReadEveryMember)->Unit(benchmark::kMillisecond);
BENCHMARK(MountAFullFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanTheFullFolderArchive)->Unit(benchmark::kMillisecond);
