// Decodes fuzzed bytes as an Ogg Vorbis file through two streams over the one block, reading them
// in turn in pieces of different sizes, with a rewind of one in the middle. The output is capped:
// a valid file may well decode to more than the fuzzer should wait for. The mutator knows the pages
// and packets and mends the page CRCs (see OggPages.h), so that mutations reach the decoder and our
// handling of damaged streams.
//
// Built with OGG_READ_PLANTED_LEAK (the target OggReadPlantedLeak, which scripts/fuzz.sh runs on the
// seeds and expects to fail), each input also opens and reads a decoder that is never cleared, as a
// stream whose destructor forgot ov_clear would leave it: the blocks the library then still holds
// must fail the input.

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/LibraryBlocks.h"
#include "fuzz/OggPages.h"
#include "media/sound/VorbisStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#ifdef OGG_READ_PLANTED_LEAK
#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstring>

namespace
{
struct Source
{
    const uint8_t* data;
    size_t size;
    size_t at;
};

size_t ReadSource(void* out, size_t size, size_t count, void* source)
{
    Source& from = *static_cast<Source*>(source);
    const size_t bytes = std::min(size * count, from.size - from.at);
    std::memcpy(out, from.data + from.at, bytes);
    from.at += bytes;
    return size == 0 ? 0 : bytes / size;
}

void OpenWithoutClear(const uint8_t* data, size_t size)
{
    Source source = {data, size, 0};
    OggVorbis_File decoder;
    const ov_callbacks callbacks = {ReadSource, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &decoder, nullptr, 0, callbacks) != 0)
        return;
    char pcm[4096];
    int section = 0;
    (void)ov_read(&decoder, pcm, sizeof pcm, &section);
}
} // namespace
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    static uint8_t buffer[17640];
    // The decoder loses its list of stream serial numbers on some damaged files; it is freed below.
    static const bool watching = LibraryBlocks::Watch({"libvorbisidec", "libogg"});
    if (!watching)
        std::abort();
    const HeapBalance balance(heap);
    if (size == 0 || size > 1 << 18)
        return 0;
    {
        HeapDataBlockRegistry registry;
        DataBlock* file = registry.Add(static_cast<u32>(size));
        if (!file)
            return 0;
        file->CopyFrom(data);
        VorbisStream* first = VorbisStream::Open(nullptr, *file);
        VorbisStream* second = first ? VorbisStream::Open(nullptr, *file) : nullptr;
        file->Release();
        if (first && second)
        {
            u32 total = 0;
            for (int i = 0; i < 64 && total < (1u << 21); i++)
            {
                u32 a = first->Read(buffer, sizeof buffer);
                u32 b = second->Read(buffer, 4002);
                if (a > sizeof buffer || b > 4002 || a % first->FrameBytes() != 0)
                    std::abort();
                total += a + b;
                if (i == 8)
                    first->Rewind();
                if (a == 0 && b == 0)
                    break;
            }
        }
        delete first;
        delete second;
#ifdef OGG_READ_PLANTED_LEAK
        OpenWithoutClear(data, size);
#endif
    }
    (void)LibraryBlocks::FreeLost({"_add_serialno"});
    balance.CheckBlocks();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    return ogg_pages::Mutate(data, size, maxSize, seed);
}
