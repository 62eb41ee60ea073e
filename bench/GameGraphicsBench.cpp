// The heap the game's graphics take on the device: the framework heap's peak and what stays in
// use while the program's picture sets, the world's "Graphics" sets and the world itself are loaded
// from the built archives, as on a 240x320 screen, against the device's 8 MB. The archives are held
// in memory streams here, where the device reads its files: their bytes ("archives_KB") are taken
// off both figures. Pixels are read through the resource cache on demand and are not part of them
// (its budget is 3 MB apart).

#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/data/support/ArtArchives.h"
#include "tests/data/support/GameGraphics.h"

#include <benchmark/benchmark.h>

namespace
{

void GraphicsHeapPeak(benchmark::State& state)
{
    const std::vector<std::filesystem::path> archives = ArchivesIn(ArchiveFolder());
    if (archives.empty())
    {
        state.SkipWithError("the data archives were not built");
        return;
    }
    i64 archived = 0;
    i64 peak = 0;
    i64 loaded = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        {
            NestedHeap nested;
            MallocHeap& probe = nested.Get();
            {
                GameGraphics game(archives);
                archived = i64(MemoryFigure::InUse(&probe));
                if (!game.Load().empty())
                {
                    state.SkipWithError("the game's graphics do not load");
                    break;
                }
                loaded = i64(MemoryFigure::InUse(&probe)) - archived;
            }
            peak = i64(MemoryFigure::Peak(&probe)) - archived;
        }
    }
    state.counters["archives_KB"] = double(archived) / 1024;
    state.counters["peak_KB"] = double(peak) / 1024;
    state.counters["loaded_KB"] = double(loaded) / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(double(peak));
}
} // namespace

BENCHMARK(GraphicsHeapPeak)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
