// The turn report over the whole game (a person against three computers on Fenreach, at the
// person's first turn, the map screen open), with 100 records of every kind in the person's list:
// - ReportBuildPages: the report built anew (the last build's cards dropped, a card made for each
//   record and the pages filled), beside as many plain frames made from the same card records and
//   the last ones deleted (x_plain_frames); bytes_per_card is what one card holds, framework heap
//   and objects made with new together.
// - ReportPageTurn: the next page shown and the screen updated, beside memcpy of the screen's
//   pixels (x_memcpy).
// - ReportMemory: the memory figure's peak with the map screen and the 100-card report open and
//   painted, in bytes and as a share of the device's 8 MB (heap_of_8mb).

#include "app/GameApplication.h"
#include "app/controls/PageButtons.h"
#include "app/dialogs/ReportDialog.h"
#include "bench/BaselineRun.h"
#include "bench/HeapMeter.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/records/BattleRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/DemandRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/RobberyRecord.h"
#include "world/records/WarRecord.h"
#include "world/session/Session.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr u16 Records = 100;

// The game at the person's first turn, the person's records replaced by 100 of seven kinds, and
// the report made ready, built for them.
class ReportGame
{
public:
    ReportGame(i16 width, i16 height)
    {
        GameHarness::Setup setup;
        setup.width = width;
        setup.height = height;
        setup.options.newGame = true;
        setup.files = {{"Data/ReportBench.dat", NewGamePreferences{}.Record("ReportBench")}};
        game = std::make_unique<GameHarness>(setup);
        Session* session = Session::Current();
        person = session ? session->GetCurrentPlayer() : nullptr;
        if (!game->IsRunning() || !person || person->GetLands().Count() == 0 || session->PlayerCount() < 2)
            return;
        Player* other = session->PlayerAt(0) == person ? session->PlayerAt(1) : session->PlayerAt(0);
        Land* land = person->GetLands().At(0);
        person->GetRecords().DeleteAll();
        for (u16 i = 0; i < Records; ++i)
        {
            switch (i % 7)
            {
            case 0:
                person->PostRecord(new RobberyRecord(land, i));
                break;
            case 1:
                person->PostRecord(new BattleRecord(land, Army(), 1));
                break;
            case 2:
                person->PostRecord(new CaptureRecord(land));
                break;
            case 3:
                person->PostRecord(new GiftRecord(other, i));
                break;
            case 4:
                person->PostRecord(new WarRecord(other));
                break;
            case 5:
                person->PostRecord(new ProposeAllianceRecord(other));
                break;
            default:
                person->PostRecord(new DemandRecord(other, i));
                break;
            }
        }
        person->GetOptions().SetString(Player::ReportFilterOption, "All");
        report = dynamic_cast<ReportDialog*>(game->Game().Forms().ShowForm("ReportDialog"));
    }

    bool IsReady() const { return report != nullptr; }
    // The report shown without a modal loop, so that the benchmark goes on while it is open.
    void Open()
    {
        report->BuildPages();
        report->SetModal(false);
        report->Open();
        game->App().Update();
    }

    std::unique_ptr<GameHarness> game;
    Player* person = nullptr;
    ReportDialog* report = nullptr;
};

// The card record each record of the list makes its card from, in list order.
std::vector<const Node*> CardRecords(const Player& person)
{
    Library& library = *Library::Current();
    std::vector<const Node*> records;
    for (const Record* record : person.GetRecords())
    {
        std::string name = record->ClassName();
        name.replace(name.size() - std::strlen("Record"), std::strlen("Record"), "Card");
        const Node* node = library.FindNodeOrNull(name.c_str());
        records.push_back(node ? node : library.FindNodeOrNull("ReportCard"));
    }
    return records;
}

void ReportBuildPages(benchmark::State& state)
{
    ReportGame game(240, 320);
    if (!game.IsReady())
    {
        state.SkipWithError("no game");
        return;
    }
    const std::vector<const Node*> records = CardRecords(*game.person);
    std::vector<Frame*> frames;
    auto plainFrames = [&]
    {
        for (Frame* frame : frames)
            delete frame;
        frames.clear();
        for (const Node* record : records)
        {
            auto* frame = new Frame(game.report, *record);
            frame->LoadFrom(*record);
            frame->SetVisible(false);
            frames.push_back(frame);
        }
    };
    game.report->BuildPages();
    BaselineRun run(state, {{"x_plain_frames", plainFrames}});
    run.Run([&] { game.report->BuildPages(); });
    for (Frame* frame : frames)
        delete frame;

    game.report->DropCards();
    HeapMeter meter;
    game.report->BuildPages();
    meter.Report(state);
    state.counters["cards"] = game.report->CardCount();
    state.counters["bytes_per_card"] =
        (state.counters["heap_peak_bytes"] + state.counters["new_peak_bytes"]) / game.report->CardCount();
}
BENCHMARK(ReportBuildPages)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReportPageTurn(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    ReportGame game(width, height);
    if (!game.IsReady())
    {
        state.SkipWithError("no game");
        return;
    }
    game.Open();
    PageButtons* buttons = game.report->GetPageButtons();
    const u16 pages = game.report->PageCount();
    PixelCopy copy(size_t(width) * size_t(height));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            buttons->SetPage(u16(buttons->Page() % pages + 1));
            game.report->ShowPage();
            game.game->App().Update();
        });
    state.counters["pages"] = pages;
    game.report->Close();
}
BENCHMARK(ReportPageTurn)->Args({240, 320})->Args({480, 640})->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReportMemory(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    double peak = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        ReportGame game(width, height);
        if (!game.IsReady())
        {
            state.SkipWithError("no game");
            return;
        }
        Heap* heap = Heap::Current();
        game.Open();
        peak = double(MemoryFigure::Peak(heap));
        state.counters["cards"] = game.report->CardCount();
        game.report->Close();
    }
    state.counters["figure_peak_bytes"] = peak;
    state.counters["heap_of_8mb"] = MemoryFigure::PercentOfDevice(peak) / 100;
}
BENCHMARK(ReportMemory)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
} // namespace
