// The worst battle the shipped world gives a person to watch: a computer's siege of the person's
// Great Castle (the largest fortress, moated, complete) on the Sixfold Coast (the map that has it)
// in a game of its six realms, by the largest army the computers field in soak games of the
// shipped maps (556 soldiers of every type, which fill every unit a side may field), against a
// garrison of every type. The whole game application on the headless host over the build's
// archives, played with real taps as the person meets it: the battle started on the battle screen
// and watched to its end, the result dialog over the battle screen closed, the map screen back.
// The game's own turn order is left aside: the player whose turn it is attacks as a computer does,
// and the ruler it besieges is the one the game treats as the person (a computer's garrison always
// defends, so no defend dialog comes between).
// - SiegeScreenMemory: the memory figure's peak from the game's start to the map screen's return,
//   in bytes and as a share of the device's 8 MB (heap_of_8mb), and where it sits: the peak once
//   the battle screen showed with its field drawn (open_peak_bytes), up to the result dialog
//   (battle_peak_bytes, the battle watched) and what the result dialog and the way back to the
//   map screen added over it (result_bytes); the game's figure before the attack
//   (game_bytes); the resource cache's peak against the budget the program gives it on the screen
//   (cache_of_budget); the battle's simulated seconds.

#include "app/GameApplication.h"
#include "app/GameStartup.h"
#include "app/dialogs/DefeatDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "app/screens/BattleScreen.h"
#include "bench/IterationClock.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "media/canvas/ScreenCanvas.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/timers/Timer.h"
#include "world/diplomacy/Relation.h"
#include "world/fortress/Blueprint.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace
{

// The largest army of the soak games of both shipped maps (the Sixfold Coast, seed 3, round 200),
// and the largest garrison of every type they saw in a fortress.
constexpr std::pair<const char*, u16> SiegeArmy[] = {{"Militia", 4}, {"Archer", 170}, {"Pikeman", 89},
                                                     {"Knight", 85}, {"Sapper", 99},  {"Ram", 108},
                                                     {"Elite", 1}};
constexpr std::pair<const char*, u16> CastleGuard[] = {
    {"Militia", 13}, {"Archer", 9}, {"Pikeman", 15}, {"Knight", 2}, {"Sapper", 9}, {"Ram", 8}, {"Elite", 1}};

// Which player the game's code treats as a person, set as the player's own class sets it.
class SiegeHumanFlag : public Player
{
public:
    static constexpr u8 Player::*Flag = &SiegeHumanFlag::human;
};

template <size_t N> void SetSiegeArmy(Army& army, const std::pair<const char*, u16> (&counts)[N])
{
    army.ClearToWorld();
    for (const auto& [id, count] : counts)
        if (ArmyEntry* entry = army.FindByName(id))
            entry->SetCount(count);
}

// The peak of the memory figure until the result dialog shows, sampled at every tick of the
// application's timers.
class PeakWatch : public Timer
{
public:
    PeakWatch() : Timer(10, true) {}

    // The peak when the battle screen first showed (its field drawn), and before the result.
    u64 openPeak = 0;
    u64 battlePeak = 0;
    bool opened = false;
    bool resultShown = false;

protected:
    void OnTimer() override
    {
        const VictoryDialog* victory = VictoryDialog::Current();
        const DefeatDialog* defeat = DefeatDialog::Current();
        resultShown = resultShown || (victory && victory->IsOpen()) || (defeat && defeat->IsOpen());
        if (!resultShown)
            battlePeak = MemoryFigure::Peak(Heap::Current());
        if (!opened && BattleScreen::Current() && BattleScreen::Current()->IsOpen())
        {
            opened = true;
            openPeak = MemoryFigure::Peak(Heap::Current());
        }
    }
};

// The siege set up on a new game: the player whose turn it is plays the computer that attacks, the
// next one the person who holds the castle.
class Siege
{
public:
    Siege(i16 width, i16 height)
    {
        GameHarness::Setup setup;
        setup.width = width;
        setup.height = height;
        setup.options.newGame = true;
        NewGamePreferences preferences;
        preferences.map = "Sixfold";
        preferences.players = 6;
        setup.files = {{"Data/SiegeBench.dat", preferences.Record("SiegeBench")}};
        game = std::make_unique<GameHarness>(setup);
        Session* session = Session::Current();
        World* world = World::Current();
        if (!game->IsRunning() || !session || !session->GetMap() || !world)
            return;
        if (ResourceCache* cache = ResourceCache::Current())
            cache->SetBudget(GameStartup::ResourceBudgetOf(ScreenCanvas::Current()));
        attacker = session->GetCurrentPlayer();
        for (Player* player : session->GetPlayers())
            if (!defender && player != attacker)
                defender = player;
        Blueprint* castle = world->FindBlueprint("Greatcastle");
        if (!attacker || !defender || !castle)
            return;
        // The nearest fortress site the attacker reaches that neither ruler holds.
        for (Land* land : session->GetMap()->GetLands())
            if (land->HasFortressSite() && !land->GetOwner() && attacker->CanReach(land) &&
                land->GetDistance() > 0 && (!target || land->GetDistance() < target->GetDistance()))
                target = land;
        if (!target)
            return;
        if (target->GetFortress())
            target->RemoveFortress();
        if (!target->BuildFortress(castle, true, true))
        {
            target = nullptr;
            return;
        }
        defender->AddLand(target);
        Player::GetRelation(attacker, defender)->SetLevel(world->GetWarLevel());
        SetSiegeArmy(attacker->GetCampaign(), SiegeArmy);
        SetSiegeArmy(target->GetGuard(), CastleGuard);
        attacker->GetOptions().SetBoolean(Player::QuickBattleOption, false);
        defender->GetOptions().SetBoolean(Player::QuickBattleOption, false);
        attacker->*SiegeHumanFlag::Flag = 0;
        defender->*SiegeHumanFlag::Flag = 1;
    }

    bool IsReady() const { return target != nullptr; }

    // The attack played out by the person's taps; false when it did not.
    bool Play()
    {
        const std::string script = "0 wait @BattleScreen 3000\n"
                                   "+500 tap @BattleScreen.ButtonsFrame.StartButton\n"
                                   "+0 wait @DefeatDialog 900000\n+1000 key 13\n"
                                   "+0 wait @MapScreen 5000\n";
        std::string error;
        return game->PlayDuring(
            script, [this] { (void)attacker->Attack(target); }, error);
    }

    std::unique_ptr<GameHarness> game;

private:
    Player* attacker = nullptr;
    Player* defender = nullptr;
    Land* target = nullptr;
};

void SiegeScreenMemory(benchmark::State& state)
{
    // The figure counts from here: whatever the benchmarks before it keep is not this game's.
    const u64 start = MemoryFigure::InUse(Heap::Current());
    MemoryFigure::RestartPeak(Heap::Current());
    Siege siege(i16(state.range(0)), i16(state.range(1)));
    if (!siege.IsReady())
    {
        state.SkipWithError("no game, or no fortress site within the attacker's reach");
        return;
    }
    const u64 before = MemoryFigure::InUse(Heap::Current());
    bool played = false;
    double seconds = 0;
    auto* watch = new PeakWatch();
    watch->Start();
    for (auto _ : state)
    {
        IterationClock clock(state);
        const DWORD from = siege.game->Clock();
        played = siege.Play();
        seconds = double(siege.game->Clock() - from) / 1000;
    }
    const u64 openPeak = watch->openPeak;
    const u64 battlePeak = watch->battlePeak;
    const bool resultShown = watch->resultShown;
    watch->Release();
    if (!played || !resultShown)
    {
        state.SkipWithError("the siege did not play out to its result");
        return;
    }
    const u64 peak = MemoryFigure::Peak(Heap::Current()) - start;
    const u64 battle = battlePeak > start ? battlePeak - start : 0;
    const u64 opened = openPeak > start ? openPeak - start : 0;
    state.counters["bytes"] = double(peak);
    state.counters["heap_of_8mb"] = double(peak) / double(MemoryFigure::DeviceHeap);
    state.counters["open_peak_bytes"] = double(opened);
    state.counters["battle_peak_bytes"] = double(battle);
    state.counters["result_bytes"] = double(peak > battle ? peak - battle : 0);
    state.counters["game_bytes"] = double(before - start);
    const ResourceCache* cache = ResourceCache::Current();
    state.counters["cache_peak_bytes"] = cache ? double(cache->Peak()) : 0.0;
    state.counters["cache_of_budget"] =
        cache && cache->Budget() ? double(cache->Peak()) / double(cache->Budget()) : 0.0;
    state.counters["simulated_s"] = seconds;
}
BENCHMARK(SiegeScreenMemory)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
