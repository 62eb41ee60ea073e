#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr u32 ObjectCount = 10000;

// A small object of a saved game: a few fields and one link to another object.
class Token : public Persistent
{
public:
    explicit Token(u32 value) : Persistent("Token"), value(value) {}
    Token(u32 id, LoadTag tag) : Persistent(id, tag) {}

    void Load(InStream& stream) override
    {
        value = stream.ReadU32();
        level = stream.ReadU16();
        flags = stream.ReadU8();
    }
    void Save(OutStream& stream) const override { stream.WriteU32(value).WriteU16(level).WriteU8(flags); }
    void LoadReferences(InStream& stream) override { ReadReferenceInto(stream, &next); }
    void SaveReferences(OutStream& stream) const override { WriteObjectReference(stream, next); }

    u32 value = 0;
    u16 level = 3;
    u8 flags = 1;
    Token* next = nullptr;
};

void SetCounters(benchmark::State& state, u32 imageSize, const Heap& heap)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * imageSize);
    state.counters["image_bytes"] = imageSize;
    state.counters["heap_peak_bytes"] = heap.PeakBytes();
}

// A store of ObjectCount tokens on a heap of its own, so that each benchmark's peak is its own. Each
// token links to one made about a third of the list further on, so that a link resolves neither to
// the first object nor to a neighbour.
class TokenStore
{
public:
    TokenStore()
    {
        (void)store.AddClass(new PersistentClassOf<Token>("Token"));
        std::vector<Token*> tokens;
        for (u32 i = 0; i < ObjectCount; ++i)
            tokens.push_back(new Token(i));
        for (u32 i = 0; i < ObjectCount; ++i)
            tokens[i]->next = tokens[(i + ObjectCount / 3) % ObjectCount];
    }
    ~TokenStore() { DeleteAll(); }

    void DeleteAll()
    {
        while (store.ObjectCount() > 0)
            delete store.ObjectAt(store.ObjectCount() - 1);
    }

    // Members are destroyed in reverse order: the store, then the heap, which makes the outer heap
    // current again.
    NestedHeap nested;
    MallocHeap& heap = nested.Get();
    ObjectStore store;
};

void BM_ObjectStoreSave(benchmark::State& state)
{
    TokenStore tokens;
    u32 imageSize = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        MemoryStream image;
        if (!tokens.store.Save(image))
            state.SkipWithError("save failed");
        imageSize = image.Size();
        benchmark::DoNotOptimize(image.Data());
    }
    SetCounters(state, imageSize, tokens.heap);
}

void BM_ObjectStoreLoad(benchmark::State& state)
{
    TokenStore tokens;
    MemoryStream image;
    if (!tokens.store.Save(image))
        state.SkipWithError("save failed");
    tokens.DeleteAll();
    for (auto _ : state)
    {
        IterationClock clock(state);
        image.Rewind();
        if (!tokens.store.Load(image))
            state.SkipWithError("load failed");
        clock.Pause();
        tokens.DeleteAll();
        clock.Resume();
    }
    SetCounters(state, image.Size(), tokens.heap);
}
} // namespace

BENCHMARK(BM_ObjectStoreSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ObjectStoreLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
