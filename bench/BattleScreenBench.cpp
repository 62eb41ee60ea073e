// The battle screen on the game's own art: a new game on Fenreach in the whole game application on
// the headless host over the build's archives, a battle on open ground of a free land next to the
// person's, the person invading, the land's garrison defending, shown on the battle screen as an
// attack shows it and started, at 240x320 and 480x640:
// - BattleScreenTick/most:0: one battle tick with its draw and present (the view's moving pass,
//   the summaries and the screen copied to the display), 16 units on the field, beside memcpy of
//   the screen's pixels (x_memcpy). A battle that ended is set up again untimed, with its start:
//   the battle screen empties the picture cache when it is shown, and the pictures that the row's
//   battles read are read again before the first tick (a battle's start is ui_bench's BattleStart),
//   so that the row times ticks, not the reading and shrinking of pictures at each new battle.
// - BattleScreenTick/most:1: the same with the most units the rules let both sides field: every
//   unit type on both sides, one type split into all but one of the units a branch may field
//   ("MaxUnits"), each other type fielding one.
// - BattleLogicTick: the same battles' tick with the battle screen never shown (the map screen stays
//   up, nothing of the battle is drawn or presented), beside memcpy of the screen's pixels: what the
//   battle's logic alone costs against the frame of each size.
// - BattleScreenMemory: the memory figure's peak over 200 ticks of the largest battle, the battle's
//   tick period passing on the device's clock after each (sounds play on), in bytes
//   and as a share of the device's 8 MB (heap_of_8mb), and what the battle and its screen added to
//   the game's figure before it (battle_bytes, game_bytes); the resource cache's peak against its 3 MB
//   budget (cache_of_3mb); and the pictures and sounds the cache loaded again per tick after
//   unloading them (reloads_per_tick). Where it goes at the end: the battle view's picture
//   (picture_bytes) and the surfaces of the forms the form cache holds, shown (shown_form_bytes)
//   and hidden (hidden_form_bytes, hidden_forms).
// - CastleViewMemory: the same figures for the fortress view of the person's home (a fortress
//   built there first), opened from the map screen, over 200 ticks of its garrison wandering.

#include "app/GameApplication.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "bench/BaselineRun.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/cache/CacheableResource.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/settings/System.h"
#include "media/canvas/BlockCanvas.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
constexpr u32 CacheBudget = 0x300000;
// The ticks of a tick row's first battle, played untimed, at most.
constexpr u32 LongestFirstBattle = 2000;

void SetCount(Army& army, const char* type, u16 count)
{
    if (ArmyEntry* entry = army.FindByName(type))
        entry->SetCount(count);
}

// A new game on Fenreach at the screen size, the resource cache at the device's budget; none when
// it did not start.
std::unique_ptr<GameHarness> NewGame(i16 width, i16 height)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.newGame = true;
    setup.files = {{"Data/BattleScreenBench.dat", NewGamePreferences{}.Record("BattleScreenBench")}};
    auto game = std::make_unique<GameHarness>(setup);
    if (!game->IsRunning() || !Session::Current())
        return nullptr;
    if (ResourceCache* cache = ResourceCache::Current())
        cache->SetBudget(CacheBudget);
    return game;
}

// The bytes of a surface's pixels.
double BytesOf(const BlockCanvas& canvas)
{
    return canvas.HasPixels() ? double(canvas.Width()) * double(canvas.Height()) * 2 : 0.0;
}

// Where the memory goes with the battle screen up: the battle view's picture and the surfaces of
// the forms the form cache holds, shown and hidden.
void CountScreenParts(benchmark::State& state, const BattleScreen& screen)
{
    const BattleView* view = screen.GetBattleView();
    double shownForms = 0;
    double hiddenForms = 0;
    u32 hiddenCount = 0;
    FormCache& forms = GameApplication::Current()->Forms();
    for (u16 i = 0; i < forms.SlotCount(); ++i)
        if (const Form* form = forms.SlotAt(i)->CachedForm())
        {
            (form->IsVisible() ? shownForms : hiddenForms) += BytesOf(form->Surface());
            hiddenCount += form->IsVisible() ? 0 : 1;
        }
    state.counters["picture_bytes"] = view ? BytesOf(view->Surface()) : 0.0;
    state.counters["shown_form_bytes"] = shownForms;
    state.counters["hidden_form_bytes"] = hiddenForms;
    state.counters["hidden_forms"] = double(hiddenCount);
}

// The memory figure's peak since `start` (what was in use before the game), in bytes and as a share
// of the device's 8 MB, the game's figure before the screen opened, and the resource cache's peak.
void CountPeaks(benchmark::State& state, u64 start, u64 before)
{
    const u64 peak = MemoryFigure::Peak(Heap::Current()) - start;
    const u64 game = before - start;
    state.counters["bytes"] = double(peak);
    state.counters["battle_bytes"] = double(peak > game ? peak - game : 0);
    state.counters["game_bytes"] = double(game);
    state.counters["heap_of_8mb"] = double(peak) / double(MemoryFigure::DeviceHeap);
    const ResourceCache* cache = ResourceCache::Current();
    state.counters["cache_peak_bytes"] = cache ? double(cache->Peak()) : 0.0;
    state.counters["cache_of_3mb"] = cache ? double(cache->Peak()) / double(CacheBudget) : 0.0;
}

// One tick drawn and presented, the resource cache trimmed first as the application's loop does at
// each of its ticks.
void TickShown(Battle& battle)
{
    if (ResourceCache* cache = ResourceCache::Current())
        cache->Trim();
    battle.Tick();
    Application::Current()->Update();
}

// The battle's tick period passes on the device's clock, as between two ticks of the game: the
// sounds play on and hand back the buffers they finished with.
void PassPeriod(const Battle& battle)
{
    if (System* system = System::Current())
        system->Delay(battle.GetTimerPeriod());
}

// The armies of the battle: 16 units, or the most units the rules let both sides field.
enum class ArmySize
{
    Sixteen,
    Most,
};

class Field
{
public:
    // Unshown, the battle runs without the battle screen.
    Field(i16 width, i16 height, ArmySize size, bool shown = true) : size(size), shown(shown)
    {
        game = NewGame(width, height);
        if (!game)
            return;
        person = Session::Current()->GetCurrentPlayer();
        Land* home = person ? person->GetLocation() : nullptr;
        if (home)
            for (Land* land : home->GetNeighbors())
                if (land && !land->GetOwner() && !land->GetFortress())
                {
                    target = land;
                    break;
                }
        beforeBattle = MemoryFigure::InUse(Heap::Current());
        if (target)
            SetUp();
    }
    ~Field()
    {
        TearDown();
        game.reset();
    }

    // The memory figure of the game before the battle was set up.
    u64 beforeBattle = 0;

    bool IsReady() const { return battle != nullptr && (screen != nullptr || !shown); }
    BattleScreen* Screen() const { return screen; }
    Battle& GetBattle() { return *battle; }
    GameHarness& Game() { return *game; }

    // The armies filled, the battle made, shown and started.
    void SetUp()
    {
        TearDown();
        Army& invading = person->GetCampaign();
        Army& defending = target->GetGuard();
        invading.ClearToWorld();
        defending.ClearToWorld();
        // Sixteen units: eight knights against eight militia, a soldier a unit. The most: every
        // unit type on both sides, one of them with hundreds of soldiers, so that it splits into
        // all but one of the units a branch may field and each other type fields its own.
        if (size == ArmySize::Sixteen)
        {
            SetCount(invading, "Knight", 8);
            SetCount(defending, "Militia", 8);
        }
        else
        {
            for (u16 i = 0; i < invading.Count(); ++i)
            {
                invading.Set(i, 1);
                defending.Set(i, 1);
            }
            SetCount(invading, "Knight", 500);
            SetCount(defending, "Militia", 500);
        }
        map = std::make_unique<BattleMap>(target);
        battle = std::make_unique<Battle>(person);
        if (!shown)
        {
            battle->Start();
            return;
        }
        GameApplication* application = GameApplication::Current();
        if (MapScreen* mapScreen = MapScreen::Current(); mapScreen && mapScreen->IsOpen())
            mapScreen->Close();
        screen = application ? dynamic_cast<BattleScreen*>(application->Forms().ShowForm("BattleScreen"))
                             : nullptr;
        if (!screen || screen->IsIncomplete())
        {
            screen = nullptr;
            return;
        }
        screen->ShowBattle();
        battle->Start();
        Application::Current()->Update();
    }

    void TearDown()
    {
        if (screen)
            screen->Close();
        screen = nullptr;
        battle.reset();
        map.reset();
    }

    void Tick() { TickShown(*battle); }
    void PassTick() { PassPeriod(*battle); }

private:
    ArmySize size;
    bool shown;
    std::unique_ptr<GameHarness> game;
    Player* person = nullptr;
    Land* target = nullptr;
    std::unique_ptr<BattleMap> map;
    std::unique_ptr<Battle> battle;
    BattleScreen* screen = nullptr;
};

// The pictures that the battles of a row have read: a new battle's screen empties the resource
// cache, and reading them again is the battle's start, not its ticks'.
class PicturesRead
{
public:
    // Notes what the cache holds now.
    void Note()
    {
        if (const ResourceCache* cache = ResourceCache::Current())
            for (u16 i = 0; i < cache->Count(); ++i)
                if (cache->At(i) && cache->At(i)->IsLoaded())
                    read.insert(cache->At(i));
    }
    // Reads again what the cache held at the notes and holds no longer (only resources it still
    // lists: one that went with its battle is not touched).
    void ReadAgain() const
    {
        if (const ResourceCache* cache = ResourceCache::Current())
            for (u16 i = 0; i < cache->Count(); ++i)
                if (CacheableResource* resource = cache->At(i); resource && read.count(resource))
                    resource->Load();
    }

private:
    std::set<const CacheableResource*> read;
};

// Ticks of the battles beside memcpy of the screen's pixels; shown or not, as the field says.
void RunTicks(benchmark::State& state, bool shown)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    Field field(width, height, state.range(2) ? ArmySize::Most : ArmySize::Sixteen, shown);
    if (!field.IsReady())
    {
        state.SkipWithError(shown ? "no battle on the battle screen" : "no battle");
        return;
    }
    PixelCopy copy(size_t(width) * size_t(height));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    double units = 0;
    // The row's first battle is played untimed, so that the pictures its kind of battle shows are
    // known before the first timed tick.
    PicturesRead pictures;
    for (u32 tick = 0; tick < LongestFirstBattle && !field.GetBattle().HasEnded(); ++tick)
    {
        field.Tick();
        pictures.Note();
    }
    field.SetUp();
    pictures.ReadAgain();
    run.Run(
        [&]
        {
            pictures.Note();
            if (!field.GetBattle().HasEnded())
                return;
            field.SetUp();
            pictures.ReadAgain();
        },
        [&]
        {
            field.Tick();
            units = double(field.GetBattle().GetUnits().Count());
        });
    state.counters["units"] = units;
}

// Both screen sizes, 16 units and the most, timed by the work's processor time.
void TickCases(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"w", "h", "most"})
        ->Args({240, 320, 0})
        ->Args({240, 320, 1})
        ->Args({480, 640, 0})
        ->Args({480, 640, 1})
        ->UseManualTime();
}

void BattleScreenTick(benchmark::State& state)
{
    RunTicks(state, true);
}
BENCHMARK(BattleScreenTick)->Apply(TickCases);

void BattleLogicTick(benchmark::State& state)
{
    RunTicks(state, false);
}
BENCHMARK(BattleLogicTick)->Apply(TickCases);

void BattleScreenMemory(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    // The figure counts from here: whatever the benchmarks before it keep (the archives' copy in
    // memory among them) is not this game's.
    const u64 start = MemoryFigure::InUse(Heap::Current());
    MemoryFigure::RestartPeak(Heap::Current());
    Field field(width, height, ArmySize::Most);
    if (!field.IsReady())
    {
        state.SkipWithError("no battle on the battle screen");
        return;
    }
    ResourceCache* cache = ResourceCache::Current();
    u32 reloads = 0;
    u32 ticks = 0;
    std::vector<bool> wasLoaded;
    std::vector<bool> everLoaded;
    for (auto _ : state)
    {
        IterationClock clock(state);
        for (int i = 0; i < 200 && !field.GetBattle().HasEnded(); ++i)
        {
            field.Tick();
            field.PassTick();
            ++ticks;
            if (!cache)
                continue;
            wasLoaded.resize(cache->Count(), false);
            everLoaded.resize(cache->Count(), false);
            for (u16 r = 0; r < cache->Count(); ++r)
            {
                const bool loaded = cache->At(r) && cache->At(r)->IsLoaded();
                // Loaded again after it was loaded once and then unloaded.
                if (loaded && !wasLoaded[r] && everLoaded[r])
                    ++reloads;
                wasLoaded[r] = loaded;
                everLoaded[r] = everLoaded[r] || loaded;
            }
        }
    }
    CountScreenParts(state, *field.Screen());
    CountPeaks(state, start, field.beforeBattle);
    state.counters["units"] = double(field.GetBattle().GetUnits().Count());
    state.counters["reloads_per_tick"] = ticks ? double(reloads) / double(ticks) : 0.0;
}
BENCHMARK(BattleScreenMemory)->Args({240, 320})->Args({480, 640})->Iterations(1)->UseManualTime();

void CastleViewMemory(benchmark::State& state)
{
    const u64 start = MemoryFigure::InUse(Heap::Current());
    MemoryFigure::RestartPeak(Heap::Current());
    std::unique_ptr<GameHarness> game = NewGame(i16(state.range(0)), i16(state.range(1)));
    Player* person = game ? Session::Current()->GetCurrentPlayer() : nullptr;
    Land* home = person ? person->GetLocation() : nullptr;
    MapScreen* mapScreen = MapScreen::Current();
    if (!home || !mapScreen || !mapScreen->IsOpen())
    {
        state.SkipWithError("no game on the map screen");
        return;
    }
    if (!home->GetFortress() && !home->BuildFortress(World::Current()->GetBlueprints().At(0), false, true))
    {
        state.SkipWithError("no fortress at home");
        return;
    }
    Session::SetSelectedLand(home);
    const u64 before = MemoryFigure::InUse(Heap::Current());
    mapScreen->FindAction("ShowFortress")->ExecuteNoArg();
    Application::Current()->Update();
    BattleScreen* screen = BattleScreen::Current();
    Battle* battle = Battle::Current();
    if (!screen || !screen->IsOpen() || !battle)
    {
        state.SkipWithError("no fortress view");
        return;
    }
    u32 ticks = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        for (int i = 0; i < 200; ++i, ++ticks)
        {
            TickShown(*battle);
            PassPeriod(*battle);
        }
    }
    CountScreenParts(state, *screen);
    CountPeaks(state, start, before);
    state.counters["units"] = double(battle->GetUnits().Count());
    state.counters["ticks"] = double(ticks);
}
BENCHMARK(CastleViewMemory)->Args({240, 320})->Args({480, 640})->Iterations(1)->UseManualTime();
} // namespace
