// Mounting the program's archives (build/app/*.wad) from the program's folder and reading every
// member, once through the Windows CE file system over the host stand-in and once through the tools'
// host file system straight over POSIX, which is the baseline.

#include "bench/IterationClock.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/InStream.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/files/HostFileSystem.h"
#include "platform/wince/CeFileSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
u64 ReadAll(Directory* folder, u8* buffer, u32 bufferSize)
{
    u64 total = 0;
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        InStream* in = folder->FileAt(i)->OpenRead();
        while (in)
        {
            u32 got = in->Read(buffer, bufferSize);
            if (got == 0)
                break;
            total += got;
        }
        delete in;
    }
    for (u16 i = 0; i < folder->FolderCount(); i++)
        total += ReadAll(folder->FolderAt(i), buffer, bufferSize);
    return total;
}

// Mounts every archive in the folder's root into one union and reads every member; the bytes read.
template <typename Folder> u64 MountAndRead(benchmark::State& state)
{
    u8 buffer[4096];
    Folder folder(MARCHFEUD_APP_DIR);
    FileList archives;
    folder.Root()->FindFiles("*.wad", archives, false);
    if (archives.Count() == 0)
    {
        state.SkipWithError("no archives in " MARCHFEUD_APP_DIR "; build the data first");
        return 0;
    }
    std::vector<std::unique_ptr<WadFileSystem>> members;
    UnionFileSystem files;
    for (u16 i = 0; i < archives.Count(); ++i)
    {
        members.push_back(std::make_unique<WadFileSystem>(archives.At(i)->OpenRead()));
        files.AddMember(members.back().get());
    }
    return ReadAll(files.Root(), buffer, sizeof buffer);
}

void ArchivesThroughHostFileSystem(benchmark::State& state)
{
    u64 bytes = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        bytes = MountAndRead<HostFileSystem>(state);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}

void ArchivesThroughCeFileSystem(benchmark::State& state)
{
    HeadlessBackend host;
    HostBackend::Install(&host);
    u64 bytes = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        bytes = MountAndRead<CeFileSystem>(state);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}
} // namespace

BENCHMARK(ArchivesThroughHostFileSystem)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ArchivesThroughCeFileSystem)->Unit(benchmark::kMillisecond)->UseManualTime();
