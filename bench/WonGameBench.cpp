// The won game replayed (tests/e2e WonGame): the person against one computer at "Squire" on
// Fenreach, one human turn per run of the real program, as the end-to-end test plays it.
// - BM_WonGameRound: milliseconds per round (one run of the program: start-up, restore, the
//   person's turn through its dialogs, the computer's turn, the save; the processor time of its
//   process, which is the row's time), beside a soak round on
//   Fenreach (two computer players, the soak tool's session without screens) timed in the same run
//   (x_soak_round); the memory figure's peak of the last run (the heap and the data blocks outside
//   it, as its log tells it) over the device's 8 MB heap, and the resource cache's peak over its
//   3 MB; at 240x320 and at 480x640.

#include "bench/ThreadClock.h"
#include "tests/e2e/support/WonGame.h"
#include "tools/soak/Soak.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
constexpr double DeviceHeap = 8.0 * 1024 * 1024;
constexpr double DeviceCache = 3.0 * 1024 * 1024;

// Milliseconds per round of a soak game of two computers on Fenreach, `rounds` rounds at most.
double SoakRound(int rounds)
{
    std::ostringstream out;
    std::ostringstream err;
    const double start = ThreadSeconds();
    (void)RunSoak({"--data", MARCHFEUD_PROGRAM_DIR, "--map", "Fenreach", "--players", "2", "--turns",
                   std::to_string(rounds)},
                  out, err);
    const double ms = (ThreadSeconds() - start) * 1000;
    int played = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        played += line.rfind("round ", 0) == 0 ? 1 : 0;
    return played > 0 ? ms / played : 0;
}

// The number after `key` in the text ("session: memory peak B bytes, cache peak C bytes").
double After(const std::string& text, const std::string& key)
{
    const size_t at = text.rfind(key);
    return at == std::string::npos ? 0 : std::atof(text.c_str() + at + key.size());
}
} // namespace

static void BM_WonGameRound(benchmark::State& state, const char* screen)
{
    double perRound = 0;
    double soak = 0;
    double memory = 0;
    double cache = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        double milliseconds = 0;
        int reached = 0;
        const PlayOutputs::Files outputs = WonGame::Play("marchfeud", screen, 16, reached, &milliseconds);
        state.SetIterationTime(milliseconds / 1000);
        rounds = reached;
        perRound = reached > 0 ? milliseconds / reached : 0;
        soak = SoakRound(10);
        const auto log = outputs.find("run-" + std::to_string(reached) + ".log");
        if (log != outputs.end())
        {
            memory = After(log->second, "memory peak ");
            cache = After(log->second, "cache peak ");
        }
    }
    state.counters["rounds"] = rounds;
    state.counters["ms_per_round"] = perRound;
    state.counters["soak_ms_per_round"] = soak;
    state.counters["x_soak_round"] = soak > 0 ? perRound / soak : 0;
    state.counters["memory_peak"] = memory;
    state.counters["memory_of_8MB"] = memory / DeviceHeap;
    state.counters["cache_peak"] = cache;
    state.counters["cache_of_3MB"] = cache / DeviceCache;
}
BENCHMARK_CAPTURE(BM_WonGameRound, 240x320, "240x320")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_WonGameRound, 480x640, "480x640")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
