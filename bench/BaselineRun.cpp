#include "bench/BaselineRun.h"

#include <algorithm>

namespace
{
// A baseline batch runs at least this long, so that reading the clock costs nothing beside it.
constexpr double ShortestBatch = 20e-6;
constexpr std::size_t MostRatios = 4096;
} // namespace

BaselineRun::BaselineRun(benchmark::State& state, std::initializer_list<Baseline> baselines) : state(state)
{
    for (const Baseline& baseline : baselines)
    {
        Measured entry;
        entry.baseline = baseline;
        entry.ratios.reserve(MostRatios);
        measured.push_back(std::move(entry));
    }
}

void BaselineRun::Calibrate()
{
    for (Measured& entry : measured)
    {
        for (;;)
        {
            const double start = ThreadSeconds();
            for (u32 i = 0; i < entry.batch; i++)
                entry.baseline.run();
            const double seconds = ThreadSeconds() - start;
            if (seconds >= ShortestBatch || entry.batch >= (1u << 24))
                break;
            entry.batch *= 2;
        }
    }
}

void BaselineRun::MeasureBaselines(double workSeconds)
{
    for (Measured& entry : measured)
    {
        const double start = ThreadSeconds();
        for (u32 i = 0; i < entry.batch; i++)
            entry.baseline.run();
        const double seconds = (ThreadSeconds() - start) / entry.batch;
        if (seconds <= 0 || entry.seen++ % entry.stride != 0)
            continue;
        if (entry.ratios.size() == MostRatios)
        {
            for (std::size_t i = 0; i < MostRatios / 2; i++)
                entry.ratios[i] = entry.ratios[2 * i];
            entry.ratios.resize(MostRatios / 2);
            entry.stride *= 2;
        }
        entry.ratios.push_back(workSeconds / seconds);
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
