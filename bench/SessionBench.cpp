/*
 * Benchmarks an 8-player headless game on a 30-land, 6-column SessionWorld: one benchmark times
 * 100 rounds from the new game to its deletion, and the other times saving or loading that game's
 * image. std::rand is seeded with 3 before each game, so its sequence starts the same way every
 * time. NewGame must come before Start and driver.Run. Each session is deleted through
 * Session::Current() rather than through the pointer NewGame returned.
 */
#include "bench/HeapMeter.h"
#include "bench/IterationClock.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/HeadlessDriver.h"
#include "tests/world/support/SessionWorld.h"
#include "world/session/SingleSession.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

constexpr u16 SessionLands = 30;
constexpr u16 Columns = 6;
constexpr i32 PlayerCount = 8;
constexpr u16 TurnCount = 100;

// The player count is written to the settings before the SingleSession is built. The caller starts
// the session and later deletes it through Session::Current().
SingleSession* NewGame(SessionWorld& env)
{
    env.settings().SetInteger("PlayersNumber", PlayerCount);
    World& world = env.world();
    return new SingleSession(env.GridMap(), world.FindCharacter("North.Anna"), world.FindDifficulty("Easy"));
}

// A whole game of 8 players (one human whose turns end at once, seven computers whose turns end
// as soon as their economy has run) on 30 lands, 100 rounds, from the new game to its deletion.
void SessionHundredRounds(benchmark::State& state)
{
    HeapMeter meter;
    SessionWorld env(SessionLands, Columns);
    u32 turns = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        std::srand(3);
        HeadlessDriver driver;
        SingleSession* session = NewGame(env);
        session->Start();
        if (!driver.Run(TurnCount))
            state.SkipWithError("a turn did not end");
        // TurnEnds is summed over all iterations; kAvgIterations divides the sum back down to
        // turns per game.
        turns += driver.TurnEnds();
        delete Session::Current();
    }
    state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
    // kIsRate divides turns by the elapsed time and kInvert flips the result. For example, 800
    // turns in 4 s gives 200 per second, which becomes 0.005 seconds per turn.
    state.counters["seconds_per_turn"] =
        benchmark::Counter(double(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    meter.Report(state);
}
BENCHMARK(SessionHundredRounds)->Unit(benchmark::kMillisecond)->UseManualTime();

// Saving and restoring the image of that game after its 100 rounds.
void SessionImage(benchmark::State& state, bool load)
{
    SessionWorld env(SessionLands, Columns);
    std::srand(3);
    {
        HeadlessDriver driver;
        NewGame(env)->Start();
        if (!driver.Run(TurnCount))
            state.SkipWithError("a turn did not end");
    }
    MemoryStream image;
    if (!env.store().Save(image))
        state.SkipWithError("the image was not written");
    HeapMeter meter;
    for (auto _ : state)
    {
        IterationClock clock(state);
        if (load)
        {
            // Only the Load is timed. Deleting the session the previous load left current, and
            // rewinding the image, happen with the clock paused.
            clock.Pause();
            delete Session::Current();
            image.Rewind();
            clock.Resume();
            if (!env.store().Load(image))
                state.SkipWithError("the image did not load");
        }
        else
        {
            MemoryStream again(image.Size());
            if (!env.store().Save(again))
                state.SkipWithError("the image was not written");
        }
    }
    // The count is the size of the image saved once before the loop, not of any copy made in it.
    state.counters["image_bytes"] = double(image.Size());
    meter.Report(state);
    // This deletes whichever session is still current: the played game after the save runs, or the
    // last one loaded.
    delete Session::Current();
}
BENCHMARK_CAPTURE(SessionImage, save, false)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK_CAPTURE(SessionImage, load, true)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
