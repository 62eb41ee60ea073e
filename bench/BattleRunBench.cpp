// Whole battles of the game's own world (the staged Thornmarch data, skipped when it is not built):
// - BM_AutomaticBattle: two full armies fought to the end by the battle driver at the automatic
//   pace, on open ground (0) and against a whole Greatcastle (1). Counters: battle ticks,
//   milliseconds, simulated seconds (ticks / 10, the battle screen's pace) per second (the goal
//   is 1000 or more), ticks per second over the automatic speed of 200 (x_automatic), and the
//   heap: the framework heap's peak and the ordinary allocation's while the battle is built and
//   fought, against the device's 8 MB.
// - BM_UnitTick: 8 to 128 units, half a side, Knights of 10 on open ground, 100 ticks: nanoseconds
//   per unit and tick, and that as a multiple of a memcpy of 1 KB timed in the same run.
// - BM_ComputerAttack: a computer player attacks a fortress land of the Sixfold coast held by
//   another computer player with the map's own garrison, through Player::Attack and the battle
//   layer's runner, as a game does; time, battle ticks and the heap (the framework heap's peak over
//   the whole run including the loaded world, the part added by the attack, and the ordinary
//   allocation's peak during it).
// - BM_SixfoldGame: six computer players play a game of the Sixfold coast with real battles, as the
//   soak tool plays it, to victory or 300 rounds: seconds, rounds, battles, whether it was won,
//   the framework heap's peak over the whole run (the loaded world included) against the device's
//   8 MB and the ordinary allocation's peak beside it, the size of the game's save image at the end,
//   and the time over a memcpy of that image timed in the same run. Every time is the thread's
//   processor time (ThreadClock.h).

#include "battle/core/Battle.h"
#include "battle/core/FieldBattleRunner.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "bench/BaselineMeasure.h"
#include "bench/BenchHeap.h"
#include "bench/IterationClock.h"
#include "bench/ObjectCounter.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/PlayerFixture.h"
#include "tests/world/support/StagedWorld.h"
#include "tools/battlesim/BattleDriver.h"
#include "tools/soak/SoakSession.h"
#include "world/diplomacy/Relation.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Nation.h"
#include "world/players/CPUPlayer.h"
#include "world/rules/World.h"
#include "world/startup/GameLoader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

// The thread's processor time since `since` (ThreadSeconds), in seconds.
double Seconds(double since)
{
    return ThreadSeconds() - since;
}

const BattleDriver::Troops FullInvader = {{"Militia", 200}, {"Archer", 80}, {"Pikeman", 60}, {"Knight", 40},
                                          {"Sapper", 20},   {"Ram", 6},     {"Elite", 1}};
const BattleDriver::Troops FullDefender = {
    {"Militia", 300}, {"Archer", 100}, {"Pikeman", 60}, {"Knight", 12}};

// The staged world's folder; empty, and the benchmark skipped, when the data is not staged.
std::filesystem::path StagedRoot(benchmark::State& state)
{
    std::filesystem::path root = StagedWorldFolder();
    if (IsStagedWorld(root))
        return root;
    state.SkipWithError("the world data is not staged");
    return {};
}

void HeapCounters(benchmark::State& state, double framework, double objects)
{
    state.counters["framework_KB"] = framework / 1024;
    state.counters["objects_KB"] = objects / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(framework + objects);
}

void BM_AutomaticBattle(benchmark::State& state)
{
    std::filesystem::path root = StagedRoot(state);
    if (root.empty())
        return;
    bool castle = state.range(0) != 0;
    BenchHeap* heap = BenchHeap::Current();
    double ticks = 0;
    double timed = 0;
    double framework = 0;
    double objects = 0;
    u32 seed = 1;
    for (auto _ : state)
    {
        IterationClock clock(state);
        {
            StagedWorld staged(root);
            BattleDriver driver(staged.world());
            BattleDriver::Setup setup;
            setup.map = "Sixfold";
            setup.noFortress = !castle;
            if (castle)
                setup.blueprint = "Greatcastle";
            setup.invader = FullInvader;
            setup.defender = FullDefender;
            setup.defenderGiven = true;
            setup.seed = seed++;
            setup.maxTicks = 200000;
            std::string error;
            if (!driver.Prepare(setup, error))
            {
                state.SkipWithError(error.c_str());
                break;
            }
            u64 before = heap->Live();
            heap->RestartPeak();
            u64 objectsBefore = ObjectCounter::Live();
            ObjectCounter::RestartPeak();
            const double start = ThreadSeconds();
            BattleDriver::Outcome outcome = driver.Fight();
            timed += Seconds(start);
            ticks += outcome.ticks;
            framework = double(heap->Peak() - before);
            objects = double(ObjectCounter::Peak() - objectsBefore);
        }
    }
    double runs = double(state.iterations());
    state.counters["ticks"] = ticks / runs;
    state.counters["ms"] = 1000 * timed / runs;
    state.counters["sim_s_per_s"] = (ticks / 10) / timed;
    state.counters["x_automatic"] = (ticks / timed) / 200;
    HeapCounters(state, framework, objects);
    state.SetLabel(castle ? "Greatcastle" : "open ground");
}

void BM_UnitTick(benchmark::State& state)
{
    std::filesystem::path root = StagedRoot(state);
    if (root.empty())
        return;
    int units = int(state.range(0));
    StagedWorld staged(root);
    World& world = staged.world();
    BattleDriver driver(world);
    BattleDriver::Setup setup;
    setup.map = "Sixfold";
    setup.noFortress = true;
    std::string error;
    if (!driver.Prepare(setup, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    const u32 Ticks = 100;
    double unitTicks = 0;
    double seconds = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        std::srand(7);
        BattleMap map(driver.GetLand());
        Battle battle(new BattleSide, new BattleSide);
        u8 s = map.GetSize();
        for (int k = 0; k < units; k++)
        {
            BattleSide* side = k % 2 ? battle.GetDefenderSide() : battle.GetInvaderSide();
            auto* unit = new BattleUnit(side, world.FindUnitType("Knight"), 10);
            side->Enlist(unit);
            int row = (k / 2) % s;
            int column = (k / 2) / s;
            (void)unit->PlaceNear(k % 2 ? s - 1 - column : column, row, k % 2 ? 6 : 2);
        }
        battle.SetSpeed(Battle::AutomaticSpeed);
        battle.Start();
        double start = ThreadSeconds();
        for (u32 tick = 0; tick < Ticks; tick++)
        {
            unitTicks += battle.GetInvaderSide()->CountActive() + battle.GetDefenderSide()->CountActive();
            battle.Tick();
        }
        seconds += ThreadSeconds() - start;
    }
    std::vector<char> from(1024, 1);
    std::vector<char> to(1024);
    double copy = BaselineSeconds(
        [&]
        {
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::DoNotOptimize(to.data());
        });
    double perUnitTick = seconds / unitTicks;
    state.counters["ns_unit_tick"] = 1e9 * perUnitTick;
    state.counters["x_memcpy_1KB"] = perUnitTick / copy;
}

// Records the outcome of the real runner's battles.
class CountingRunner : public FieldBattleRunner
{
public:
    Outcome Fight(Player& attacker, Land& target, Presentation presentation) override
    {
        last = FieldBattleRunner::Fight(attacker, target, presentation);
        ++fought;
        return last;
    }
    Outcome last;
    u32 fought = 0;
};

void BM_ComputerAttack(benchmark::State& state)
{
    std::filesystem::path root = StagedRoot(state);
    if (root.empty())
        return;
    BenchHeap* heap = BenchHeap::Current();
    double ticks = 0;
    double timed = 0;
    double peak = 0;
    double added = 0;
    double objects = 0;
    double won = 0;
    double garrison = 0;
    unsigned seed = unsigned(state.range(0));
    for (auto _ : state)
    {
        IterationClock clock(state);
        {
            heap->RestartPeak();
            u64 empty = heap->Live();
            StagedWorld staged(root);
            World& world = staged.world();
            Map* sixfold = world.FindMap("Sixfold");
            if (!sixfold || !sixfold->Load() || !sixfold->LoadLands())
            {
                state.SkipWithError("Sixfold does not load");
                break;
            }
            // The seed-th fortress land with a neighbour.
            Land* target = nullptr;
            Land* base = nullptr;
            unsigned found = 0;
            for (Land* land : sixfold->GetLands())
                if (land->GetFortress() && !land->GetGuard().IsEmpty() && land->GetNeighbors().Count() > 0 &&
                    ++found == seed)
                {
                    target = land;
                    base = land->GetNeighbors().At(0);
                    break;
                }
            if (!target || !base)
            {
                state.SkipWithError("no defended fortress land");
                break;
            }
            {
                TestSession session;
                Player* attacker =
                    session.Add(new CPUPlayer(world.GetNations().At(0)->GetCharacters().At(0)));
                Player* owner = session.Add(new CPUPlayer(world.GetNations().At(1)->GetCharacters().At(0)));
                session.current = owner;
                owner->AddLand(target);
                owner->SetLocation(target);
                session.current = attacker;
                attacker->AddLand(base);
                attacker->SetLocation(base);
                Army& campaign = attacker->GetCampaign();
                campaign.Clear();
                for (const auto& [id, count] : FullInvader)
                    if (ArmyEntry* entry = campaign.FindByName(id.c_str()))
                        entry->SetCount(static_cast<u16>(count));
                Player::GetRelation(attacker, owner)->SetLevel(world.FindDiplomacyLevel("War"));
                garrison = target->GetGuard().TotalCount();
                CountingRunner runner;
                BattleRunner::Install(&runner);
                std::srand(seed);
                u64 loadPeak = heap->Peak();
                u64 before = heap->Live();
                heap->RestartPeak();
                u64 objectsBefore = ObjectCounter::Live();
                ObjectCounter::RestartPeak();
                const double start = ThreadSeconds();
                u32 attacked = attacker->Attack(target);
                timed += Seconds(start);
                if (!attacked)
                {
                    state.SkipWithError("the attack was refused");
                    break;
                }
                ticks += runner.last.ticks;
                won += target->GetOwner() == attacker ? 1 : 0;
                u64 attackPeak = heap->Peak();
                peak = double((loadPeak > attackPeak ? loadPeak : attackPeak) - empty);
                added = double(attackPeak - before);
                objects = double(ObjectCounter::Peak() - objectsBefore);
            }
            sixfold->Unload();
        }
    }
    double runs = double(state.iterations());
    state.counters["ticks"] = ticks / runs;
    state.counters["ms"] = 1000 * timed / runs;
    state.counters["x_automatic"] = (ticks / timed) / 200;
    state.counters["garrison"] = garrison;
    state.counters["won"] = won / runs;
    state.counters["framework_peak_KB"] = peak / 1024;
    state.counters["attack_KB"] = added / 1024;
    state.counters["objects_KB"] = objects / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(peak + objects);
}
void BM_SixfoldGame(benchmark::State& state)
{
    constexpr u16 MaxRounds = 300;
    std::filesystem::path root = StagedRoot(state);
    if (root.empty())
        return;
    BenchHeap* heap = BenchHeap::Current();
    double timed = 0;
    double rounds = 0;
    double battles = 0;
    double won = 0;
    double peak = 0;
    double saved = 0;
    double copy = 0;
    double objects = 0;
    unsigned seed = unsigned(state.range(0));
    for (auto _ : state)
    {
        IterationClock clock(state);
        heap->RestartPeak();
        u64 empty = heap->Live();
        ObjectCounter::RestartPeak();
        u64 objectsEmpty = ObjectCounter::Live();
        StagedWorld staged(root);
        Map* sixfold = staged.world().FindMap("Sixfold");
        ObjectStore store;
        if (!sixfold || !GameLoader::RegisterClasses(store) ||
            !store.AddClass(new PersistentClassOf<SoakSession>(SoakSession::ClassNameText)))
        {
            state.SkipWithError("Sixfold does not load");
            break;
        }
        staged.settings().SetBoolean("FastMoves", true);
        staged.settings().SetInteger("PlayersNumber", 6);
        CountingRunner runner;
        BattleRunner::Install(&runner);
        std::srand(seed);
        const double start = ThreadSeconds();
        auto* session = new SoakSession(sixfold);
        if (!session->IsUsable())
        {
            delete session;
            state.SkipWithError("Sixfold cannot be played");
            break;
        }
        session->Start();
        while (!session->IsFinished() && session->IsTurnEnded() && session->GetTurnCounter() <= MaxRounds)
            session->NextTurn();
        timed += Seconds(start);
        bool ended = session->IsFinished() || session->GetTurnCounter() > MaxRounds;
        rounds += session->GetTurnCounter() > MaxRounds ? MaxRounds : session->GetTurnCounter();
        battles += runner.fought;
        won += session->IsFinished() ? 1 : 0;
        MemoryStream image;
        bool written = store.Save(image);
        saved = double(image.Size());
        std::vector<u8> bytes(image.Size());
        copy += BaselineSeconds(
            [&]
            {
                std::memcpy(bytes.data(), image.Data(), image.Size());
                benchmark::DoNotOptimize(bytes.data());
            });
        delete session;
        peak = double(heap->Peak() - empty);
        objects = double(ObjectCounter::Peak() - objectsEmpty);
        if (!ended || !written)
        {
            state.SkipWithError(ended ? "the game was not saved" : "a turn did not end");
            break;
        }
    }
    double runs = double(state.iterations());
    state.counters["s"] = timed / runs;
    state.counters["rounds"] = rounds / runs;
    state.counters["battles"] = battles / runs;
    state.counters["won"] = won / runs;
    state.counters["framework_peak_KB"] = peak / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(peak);
    state.counters["objects_KB"] = objects / 1024;
    state.counters["save_bytes"] = saved;
    state.counters["x_memcpy_image"] = copy > 0 ? timed / copy : 0;
}
} // namespace

BENCHMARK(BM_AutomaticBattle)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_UnitTick)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ComputerAttack)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_SixfoldGame)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
