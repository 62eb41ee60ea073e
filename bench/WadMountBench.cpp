// Mounting archives into the union and reading every member, with the framework heap's peak and
// the allocations (framework heap and new) of one mount-and-read:
// - generated archives of 500 and 5,000 files (10 folders), and the game's own archives, mounted
//   from memory, beside memcpy of the archive bytes;
// - the same mounted from the files themselves, beside a plain read of the files in 4 KB chunks;
// - a folder as full as a folder can be (65,535 files, every name written twice, the later copy
//   winning) mounted from memory, beside a plain byte scan of the same archive.

#include "bench/BaselineRun.h"
#include "bench/GameArchives.h"
#include "bench/HeapMeter.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/WindowStream.h"
#include "platform/host/files/HostFile.h"
#include "tools/common/WadWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Size of each read in ReadAll and PlainRead and of the stack buffers they fill, so the mount and
// the x_read4k baseline read in the same chunk size.
constexpr u32 MountChunk = 4096;

// `count` files of 64 to 4,159 bytes in 10 folders, packed once for all runs.
MemoryStream& Generated(int count)
{
    // Each count's archive is packed on its first request and kept for the process, so every
    // benchmark of that count reuses it.
    static std::map<int, MemoryStream*> archives;
    MemoryStream*& archive = archives[count];
    if (archive)
        return *archive;
    MemoryFileSystem files;
    std::string contents;
    for (int i = 0; i < count; i++)
    {
        char path[64];
        std::snprintf(path, sizeof path, "Folder%02d/File%04d.dat", i % 10, i);
        // Sizes run from 64 to 4,159 bytes: for i = 111, 111 × 37 = 4,107, mod 4,096 is 11, so 75
        // bytes of 'h' go to Folder01/File0111.dat.
        contents.assign(64 + (i * 37) % 4096, static_cast<char>('a' + i % 26));
        files.AddFile(path, contents.data(), static_cast<u32>(contents.size()));
    }
    files.Root()->Sort(true);
    archive = new MemoryStream(0);
    WadWriter writer(*archive, 1, 0);
    // A failed pack aborts the process, as every benchmark of this count would otherwise measure a
    // broken archive.
    if (!writer.Write(*files.Root()))
        std::abort();
    return *archive;
}

// The generated archive as a file of the host, written once.
const std::string& GeneratedFile(int count)
{
    static std::map<int, std::string> paths;
    std::string& path = paths[count];
    if (!path.empty())
        return path;
    // The process id and the count in the name keep two runs at once, and the two sizes, from
    // writing the same file.
    path = (std::filesystem::temp_directory_path() /
            ("marchfeud-bench-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".wad"))
               .string();
    MemoryStream& bytes = Generated(count);
    HostFile* file = HostFile::Open(path.c_str(), HostFile::Mode::Write, true);
    // An open failure, a short write or a failed close aborts, so no benchmark reads a partial
    // file.
    if (!file || file->Write(bytes.Data(), bytes.Size()) != bytes.Size() || !file->Close())
        std::abort();
    delete file;
    // Removed when the run ends.
    static struct Remover
    {
        // Statics are destroyed in reverse order of construction; remover is built after paths, so
        // paths is still alive here.
        ~Remover()
        {
            for (const auto& entry : paths)
                std::remove(entry.second.c_str());
        }
    } remover;
    return path;
}

// Reads every file of folder, then recurses into its subfolders, and returns the total bytes;
// buffer must hold MountChunk bytes.
u32 ReadAll(Directory* folder, u8* buffer)
{
    u32 total = 0;
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        // Each file's stream is drained until Read returns 0 and then deleted, so every member is
        // read whole.
        InStream* in = folder->FileAt(i)->OpenRead();
        while (u32 got = in->Read(buffer, MountChunk))
            total += got;
        delete in;
    }
    for (u16 i = 0; i < folder->FolderCount(); i++)
        total += ReadAll(folder->FolderAt(i), buffer);
    return total;
}

// Mounts the archives into one union in a single update and reads every member in 4 KB chunks.
u32 MountAndRead(const std::vector<InStream*>& streams, u8* buffer, bool& complete)
{
    // Members are kept aside because the union is emptied with ClearMembers before they are
    // deleted.
    std::vector<WadFileSystem*> members;
    UnionFileSystem files;
    files.BeginUpdate();
    for (InStream* stream : streams)
    {
        members.push_back(new WadFileSystem(stream));
        // complete only ever turns false: one archive that does not mount whole marks the
        // benchmark, across every iteration.
        complete = complete && members.back()->IsComplete();
        files.AddMember(members.back());
    }
    files.EndUpdate();
    u32 total = ReadAll(files.Root(), buffer);
    files.ClearMembers();
    for (WadFileSystem* member : members)
        delete member;
    return total;
}

// Mount-and-read over in-memory archives; bytes sums their sizes, and the baseline copies them
// back to back into one buffer that size.
void FromMemory(benchmark::State& state, const std::vector<MemoryStream*>& archives)
{
    u32 bytes = 0;
    for (MemoryStream* archive : archives)
        bytes += archive->Size();
    std::vector<u8> copy(bytes);
    u8 buffer[MountChunk];
    bool complete = true;
    HeapMeter meter;
    // Overwritten by each iteration, so the counter reports one mount-and-read, the last.
    u64 allocations = 0;
    BaselineRun run(state, {{"x_memcpy", [&]
                             {
                                 u8* to = copy.data();
                                 for (MemoryStream* archive : archives)
                                 {
                                     std::memcpy(to, archive->Data(), archive->Size());
                                     to += archive->Size();
                                 }
                                 benchmark::DoNotOptimize(copy.data());
                             }}});
    run.Run(
        [&]
        {
            std::vector<InStream*> streams;
            // Taken before the window streams are made, so their allocations count as part of the
            // mount.
            u64 start = meter.Allocations();
            for (MemoryStream* archive : archives)
                streams.push_back(new WindowStream(*archive, 0, archive->Size()));
            benchmark::DoNotOptimize(MountAndRead(streams, buffer, complete));
            allocations = meter.Allocations() - start;
        });
    if (!complete)
        state.SkipWithError("an archive did not mount whole");
    // E.g. a 1,000,000-byte archive over 50 iterations reports 50,000,000 bytes; the cast makes
    // the product 64-bit.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["archive_bytes"] = double(bytes);
    state.counters["allocations"] = double(allocations);
    meter.Report(state);
}

// Reads the file whole with POSIX read in MountChunk pieces; a file that does not open gives 0,
// and a read error stops at the bytes read so far.
u32 PlainRead(const std::string& path, u8* buffer)
{
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    u32 total = 0;
    ssize_t got;
    while (descriptor >= 0 && (got = read(descriptor, buffer, MountChunk)) > 0)
        total += static_cast<u32>(got);
    if (descriptor >= 0)
        close(descriptor);
    return total;
}

void FromFiles(benchmark::State& state, const std::vector<std::string>& paths)
{
    u8 buffer[MountChunk];
    bool complete = true;
    // The archive sizes come from one plain read of each file before the run; a file that cannot
    // be opened adds 0.
    u32 bytes = 0;
    for (const std::string& path : paths)
        bytes += PlainRead(path, buffer);
    HeapMeter meter;
    u64 allocations = 0;
    BaselineRun run(state, {{"x_read4k", [&]
                             {
                                 for (const std::string& path : paths)
                                     benchmark::DoNotOptimize(PlainRead(path, buffer));
                             }}});
    run.Run(
        [&]
        {
            std::vector<InStream*> streams;
            u64 start = meter.Allocations();
            for (const std::string& path : paths)
                streams.push_back(HostFile::Open(path.c_str(), HostFile::Mode::Read, false));
            benchmark::DoNotOptimize(MountAndRead(streams, buffer, complete));
            allocations = meter.Allocations() - start;
        });
    if (!complete)
        state.SkipWithError("an archive did not mount whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["archive_bytes"] = double(bytes);
    state.counters["allocations"] = double(allocations);
    meter.Report(state);
}

// 65,535 small files in one folder, every name written twice: a mount looks every entry up among
// those read before it.
MemoryStream& FullFolderArchive()
{
    static MemoryStream* archive = nullptr;
    if (archive)
        return *archive;
    archive = new MemoryStream(0);
    // Each write must take every byte; a short write aborts rather than leave a truncated archive.
    auto put = [](const void* data, u32 size)
    {
        if (archive->Write(data, size) != size)
            std::abort();
    };
    // Writes value low byte first: 258 becomes 2, 1, 0, 0.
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
    // Two passes over the same names: 0xFFFF entries each, 131,070 in all, the second pass writing
    // copy = 1 where the first wrote 0.
    for (int copy = 0; copy < 2; copy++)
        for (u32 i = 0; i < 0xFFFF; i++)
        {
            char name[16];
            // Every i below 0xFFFF gives nine characters, File00000 to File65534, so length + 1 =
            // 10 counts the terminating zero written with the name.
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
    bool mounted = true;
    HeapMeter meter;
    BaselineRun run(state, {{"x_bytescan", [&]
                             {
                                 u32 sum = 0;
                                 for (u32 i = 0; i < archive.Size(); i++)
                                     sum += archive.Data()[i];
                                 benchmark::DoNotOptimize(sum);
                             }}});
    run.Run(
        [&]
        {
            // Each iteration only mounts and unmounts; mounted stays true only if the mount is
            // complete and the first folder holds 0xFFFF files, one per name of the 131,070
            // entries.
            WadFileSystem wad(new WindowStream(archive, 0, archive.Size()));
            mounted = mounted && wad.IsComplete() && wad.Root()->FolderAt(0)->FileCount() == 0xFFFF;
        });
    if (!mounted)
        state.SkipWithError("the full folder did not mount whole");
    state.counters["archive_bytes"] = archive.Size();
    meter.Report(state);
}

void GeneratedFromMemory(benchmark::State& state)
{
    // range(0) is the file count, 500 or 5,000; the archive is packed here, before FromMemory
    // starts its run.
    MemoryStream& archive = Generated(static_cast<int>(state.range(0)));
    FromMemory(state, {&archive});
}

void GeneratedFromFile(benchmark::State& state)
{
    // GeneratedFile writes the file before FromFiles starts, so writing it is not measured.
    FromFiles(state, {GeneratedFile(static_cast<int>(state.range(0)))});
}

void GameFromMemory(benchmark::State& state)
{
    if (GameArchives::Bytes().empty())
        return state.SkipWithError("the game's archives are not built");
    FromMemory(state, GameArchives::Bytes());
}

void GameFromFiles(benchmark::State& state)
{
    std::vector<std::string> paths;
    for (const auto& path : GameArchives::Paths())
        paths.push_back(path.string());
    if (paths.empty())
        return state.SkipWithError("the game's archives are not built");
    FromFiles(state, paths);
}
} // namespace

BENCHMARK(GeneratedFromMemory)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedFromFile)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFromMemory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFromFiles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MountAFullFolder)->UseManualTime()->Unit(benchmark::kMillisecond);
