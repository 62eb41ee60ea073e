#include "bench/BaselineRun.h"

#include <algorithm>

namespace
{
// A baseline batch runs at least this long, so that reading the clock costs little beside it.
constexpr double ShortestBatch = 10e-6;
// The runs that warm a baseline before its batch is sized.
constexpr u32 WarmingRuns = 8;
// The batches of each baseline after each run of the work, of which the least counts: at least
// the fewest, and for longer work as many more as take a tenth of the work's time, up to the most.
constexpr u32 FewestBatches = 3;
constexpr u32 MostBatches = 64;
constexpr double BatchShareOfWork = 0.1;
constexpr u32 LongestBatch = 1u << 24;
constexpr std::size_t MostRatios = 4096;
} // namespace

BaselineRun::BaselineRun(benchmark::State& state, std::initializer_list<Baseline> baselines) : state(state)
{
    for (const Baseline& baseline : baselines)
    {
        measured.push_back({baseline});
        measured.back().ratios.reserve(MostRatios);
    }
}

void BaselineRun::Calibrate()
{
    for (Measured& entry : measured)
    {
        for (u32 i = 0; i < WarmingRuns; i++)
            entry.baseline.run();
        for (;;)
        {
            entry.batchSeconds = BatchSeconds(entry);
            if (entry.batchSeconds >= ShortestBatch || entry.batch >= LongestBatch)
                break;
            entry.batch *= 2;
        }
    }
}

double BaselineRun::BatchSeconds(Measured& entry)
{
    const double start = ThreadSeconds();
    for (u32 i = 0; i < entry.batch; i++)
        entry.baseline.run();
    return ThreadSeconds() - start;
}

void BaselineRun::MeasureBaselines(double workSeconds)
{
    for (Measured& entry : measured)
    {
        const double share = entry.batchSeconds > 0 ? workSeconds * BatchShareOfWork / entry.batchSeconds : 0;
        const u32 batches = share >= MostBatches ? MostBatches : std::max(FewestBatches, u32(share));
        double least = 0;
        for (u32 i = 0; i < batches; i++)
        {
            const double seconds = BatchSeconds(entry) / entry.batch;
            if (seconds > 0 && (least == 0 || seconds < least))
                least = seconds;
        }
        if (least <= 0 || entry.seen++ % entry.stride != 0)
            continue;
        if (entry.ratios.size() == MostRatios)
        {
            for (std::size_t i = 0; i < MostRatios / 2; i++)
                entry.ratios[i] = entry.ratios[2 * i];
            entry.ratios.resize(MostRatios / 2);
            entry.stride *= 2;
        }
        entry.ratios.push_back(workSeconds / least);
    }
}

void BaselineRun::Finish()
{
    for (Measured& entry : measured)
    {
        if (entry.ratios.empty())
            continue;
        auto middle = entry.ratios.begin() + std::ptrdiff_t(entry.ratios.size() / 2);
        std::nth_element(entry.ratios.begin(), middle, entry.ratios.end());
        state.counters[entry.baseline.counter] = *middle;
    }
}
