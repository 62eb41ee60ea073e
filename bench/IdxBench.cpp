// The block container: a 1 MB file written and read through a BlockStream at block sizes 512 and
// 4096, beside a plain memcpy of the same bytes, and a container of 500 files made, closed and
// read back whole. Both streams of the container are memory streams.

#include "bench/IterationClock.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/IdxFileSystem.h"
#include "foundation/streams/IOStream.h"
#include "foundation/streams/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// 1,048,576 bytes is exactly 256 chunks of 4096, so every loop below moves whole chunks and leaves
// no remainder.
constexpr u32 FileSize = 1 << 20;
// The chunk a caller writes and reads at a time.
constexpr u32 Chunk = 4096;

std::vector<u8> Contents(u32 size)
{
    std::vector<u8> bytes(size);
    // The added i / 251 shifts the i * 7 pattern, so the bytes do not repeat every 256 positions.
    for (u32 i = 0; i < size; i++)
        bytes[i] = static_cast<u8>(i * 7 + i / 251);
    return bytes;
}

// The same bytes are copied in the same chunk size, out and back, so its byte count matches the
// BlockStream run.
void MemcpyBaseline(benchmark::State& state)
{
    std::vector<u8> source = Contents(FileSize);
    std::vector<u8> target(FileSize);
    std::vector<u8> back(FileSize);
    for (auto _ : state)
    {
        IterationClock clock(state);
        for (u32 at = 0; at < FileSize; at += Chunk)
            std::memcpy(target.data() + at, source.data() + at, Chunk);
        for (u32 at = 0; at < FileSize; at += Chunk)
            std::memcpy(back.data() + at, target.data() + at, Chunk);
        benchmark::DoNotOptimize(back.data());
    }
    // Both directions are counted, which gives 2 MiB per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileSize * 2);
}

void WriteAndReadOneMegabyte(benchmark::State& state)
{
    u16 blockSize = static_cast<u16>(state.range(0));
    std::vector<u8> source = Contents(FileSize);
    std::vector<u8> back(FileSize);
    for (auto _ : state)
    {
        IterationClock clock(state);
        // The container is made inside the timed body, so its creation is part of each pass; the
        // data stream starts with room for the file plus one block.
        IdxFileSystem idx(new MemoryStream(0), new MemoryStream(FileSize + blockSize), blockSize, 1);
        FileEntry* file = idx.Root()->CreateFile("big.dat", 0);
        IOStream* stream = file->OpenReadWrite(true);
        for (u32 at = 0; at < FileSize; at += Chunk)
            stream->Write(source.data() + at, Chunk);
        // Goes back to the start, so the reads see what was just written.
        stream->Seek(0, 0);
        for (u32 at = 0; at < FileSize; at += Chunk)
            stream->Read(back.data() + at, Chunk);
        delete stream;
        benchmark::DoNotOptimize(back.data());
    }
    // Only the last pass is compared, after the loop; a mismatch marks the run as failed instead
    // of reporting a time.
    if (back != source)
        state.SkipWithError("the file read back differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileSize * 2);
}

// 500 files of 64 to 4,159 bytes in 10 folders of 50, as the archive benchmark has them.
void ContainerOfFiveHundredFiles(benchmark::State& state)
{
    u16 blockSize = static_cast<u16>(state.range(0));
    std::vector<u8> source = Contents(4160);
    // The largest file is 64 + 4095 = 4159 bytes, so each file is read in at most two calls.
    u8 buffer[4096];
    u32 headerBytes = 0;
    u32 dataBytes = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        MemoryStream* header = new MemoryStream(0);
        MemoryStream* data = new MemoryStream(0);
        {
            IdxFileSystem idx(header, data, blockSize, 1);
            for (int i = 0; i < 500; i++)
            {
                char path[64];
                // i % 10 spreads the 500 files over ten folders of 50; i = 23 gives
                // "Folder03/File023.dat".
                std::snprintf(path, sizeof path, "Folder%02d/File%03d.dat", i % 10, i);
                OutStream* out = idx.Root()->CreateFile(path, 0)->OpenWrite(true);
                // Sizes run from 64 to 4159; i = 23 gives 64 + 851 = 915. The source holds 4160
                // bytes, so every write stays inside it.
                out->Write(source.data(), 64 + (i * 37) % 4096);
                delete out;
            }
            // The header is written before the sizes are taken, so the header stream holds the
            // directory that the copy is reopened from.
            if (!idx.WriteHeader())
                state.SkipWithError("the header was not written");
            // The last pass's sizes are reported as counters.
            headerBytes = header->Size();
            dataBytes = data->Size();
            // Handed over to the reopened container below.
            MemoryStream* headerCopy = new MemoryStream(headerBytes);
            MemoryStream* dataCopy = new MemoryStream(dataBytes);
            headerCopy->Write(header->Data(), headerBytes);
            dataCopy->Write(data->Data(), dataBytes);
            IdxFileSystem again(headerCopy, dataCopy);
            u32 total = 0;
            for (u16 f = 0; f < again.Root()->FolderCount(); f++)
            {
                Directory* folder = again.Root()->FolderAt(f);
                for (u16 i = 0; i < folder->FileCount(); i++)
                {
                    InStream* in = folder->FileAt(i)->OpenRead();
                    // Reads until Read returns 0, so a file of any size is summed whole.
                    while (u32 got = in->Read(buffer, sizeof buffer))
                        total += got;
                    delete in;
                }
            }
            benchmark::DoNotOptimize(total);
        }
    }
    state.counters["header_bytes"] = headerBytes;
    state.counters["data_bytes"] = dataBytes;
}
} // namespace

BENCHMARK(MemcpyBaseline)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(WriteAndReadOneMegabyte)->Arg(512)->Arg(4096)->Unit(benchmark::kMicrosecond)->UseManualTime();
// Timed in milliseconds, since each pass makes and rereads the 500 files.
BENCHMARK(ContainerOfFiveHundredFiles)->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond)->UseManualTime();
