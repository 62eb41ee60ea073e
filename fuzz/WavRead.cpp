// Reads fuzzed bytes as a WAVE image: the whole stream in pieces of 200 ms, then again after a
// rewind in odd pieces; every read stays within the stated size.

#include "foundation/memory/MallocHeap.h"
#include "media/sound/WaveStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    static uint8_t buffer[96000 * 4 / 5];
    if (size > 1 << 20)
        return 0;
    WaveStream* stream = WaveStream::Open(nullptr, data, static_cast<u32>(size));
    if (!stream)
        return 0;
    if (stream->Size() > size - WaveStream::HeaderSize)
        std::abort();
    u32 piece = stream->BytesPerSecond() / 5;
    u32 total = 0;
    while (u32 got = stream->Read(buffer, piece))
        total += got;
    if (total != stream->Size() || !stream->AtEnd())
        std::abort();
    stream->Rewind();
    total = 0;
    while (u32 got = stream->Read(buffer, 333))
        total += got;
    if (total != stream->Size())
        std::abort();
    delete stream;
    return 0;
}
