// A computer's turn on the Sixfold Coast without battles, against the same turn without its
// council. A six-player game of the game's own world plays 20 rounds, then every iteration plays
// on to the next computer turn and times it. No battle runner is installed, so the council's
// attacks on defended lands are refused and no battle is fought.
//
// The turn is the session's hand-over and the player's whole turn. Without its council the turn
// would be the hand-over and the start of turn up to the screens' BeginTurn, plus the end of turn
// from the computer's screen update on (CPUPlayer::EndTurn begins with it); what lies between is
// the council's deliberation with every action it takes. Reported: the median and the worst turn
// in microseconds, the median turn without council, and the median of the per-turn ratios of the
// turn to the turn without council (the device's goal is a turn under 1 ms).

#include "bench/HeapMeter.h"
#include "bench/LoadedGame.h"
#include "bench/ThreadClock.h"
#include "tests/world/support/HeadlessDriver.h"
#include "world/players/Player.h"
#include "world/session/SingleSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int Players = 6;
constexpr u16 WarmRounds = 20;
constexpr unsigned Seed = 11;

// The person's turns end at once, as the headless driver plays them; the times of the last turn
// start and of the last screen update are kept, by the thread's processor time.
class TimedDriver : public HeadlessDriver
{
public:
    void BeginTurn() override
    {
        began = ThreadSeconds();
        HeadlessDriver::BeginTurn();
    }
    void Update() override { updated = ThreadSeconds(); }

    double began = 0;
    double updated = 0;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A new game played to its 21st round; false when it cannot be played.
bool NewWarmGame(LoadedGame& game, TimedDriver& driver)
{
    delete Session::Current();
    SingleSession* session = game.NewGame("Sixfold", Players, Seed);
    if (!session)
        return false;
    session->Start();
    return driver.Run(WarmRounds) && Session::Current();
}

void CouncilTurn(benchmark::State& state)
{
    LoadedGame game;
    TimedDriver driver;
    if (!game.IsLoaded() || !NewWarmGame(game, driver))
        return state.SkipWithError("the game could not be played");
    std::vector<double> turns;
    std::vector<double> plainTurns;
    std::vector<double> ratios;
    HeapMeter meter;
    for (auto _ : state)
    {
        double turn = 0;
        for (;;)
        {
            Session* session = Session::Current();
            if (!session && !NewWarmGame(game, driver))
                return state.SkipWithError("the game could not be played");
            session = Session::Current();
            if (!session->IsTurnEnded())
            {
                driver.Tick();
                continue;
            }
            const double start = ThreadSeconds();
            session->NextTurn();
            const double end = ThreadSeconds();
            Player* player = Session::Current() == session ? session->GetCurrentPlayer() : nullptr;
            if (!player || player->IsHuman() || !session->IsTurnEnded())
                continue;
            turn = end - start;
            double plain = (driver.began - start) + (end - driver.updated);
            turns.push_back(turn);
            plainTurns.push_back(plain);
            ratios.push_back(plain > 0 ? turn / plain : 0);
            break;
        }
        state.SetIterationTime(turn);
    }
    state.counters["median_us"] = Median(turns) * 1e6;
    state.counters["worst_us"] = turns.empty() ? 0 : *std::max_element(turns.begin(), turns.end()) * 1e6;
    state.counters["median_without_council_us"] = Median(plainTurns) * 1e6;
    state.counters["x_without_council"] = Median(ratios);
    meter.Report(state);
}
} // namespace

BENCHMARK(CouncilTurn)->UseManualTime()->Iterations(250)->Unit(benchmark::kMicrosecond);
