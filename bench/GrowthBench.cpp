// How a turn's cost grows with the game: one turn of a session on grid maps of 16, 64 and 256
// lands with 2 and 8 players (the world of the session tests, every second land a fortress), after
// 20 rounds so that the players have spread. A player's turn at 4 to 120 own lands is PlayerTurn.

#include "bench/HeapMeter.h"
#include "bench/IterationClock.h"
#include "tests/world/support/HeadlessDriver.h"
#include "tests/world/support/SessionWorld.h"
#include "world/session/SingleSession.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace
{
constexpr u16 GrowthRounds = 20;

void SessionTurn(benchmark::State& state)
{
    u16 lands = static_cast<u16>(state.range(0));
    i32 players = static_cast<i32>(state.range(1));
    u16 columns = static_cast<u16>(std::ceil(std::sqrt(double(lands))));
    SessionWorld env(lands, columns);
    env.settings().SetInteger("PlayersNumber", players);
    World& world = env.world();
    std::srand(3);
    auto* session =
        new SingleSession(env.GridMap(), world.FindCharacter("North.Anna"), world.FindDifficulty("Easy"));
    HeadlessDriver driver;
    session->Start();
    if (!session->IsUsable() || !driver.Run(GrowthRounds) || !Session::Current())
    {
        delete Session::Current();
        return state.SkipWithError("the game could not be played");
    }
    HeapMeter meter;
    u32 turns = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        u32 ends = driver.TurnEnds();
        while (Session::Current() && driver.TurnEnds() == ends)
            driver.Tick();
        ++turns;
    }
    if (!Session::Current())
        state.SkipWithError("the game ended");
    state.counters["players"] = double(Session::Current() ? Session::Current()->PlayerCount() : 0);
    state.counters["allocations_per_turn"] = double(meter.Allocations()) / double(turns ? turns : 1);
    meter.Report(state);
    delete Session::Current();
}
} // namespace

BENCHMARK(SessionTurn)
    ->ArgNames({"lands", "players"})
    ->ArgsProduct({{16, 64, 256}, {2, 8}})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
