// The game's dialogs over the whole game (a person against a computer on Sixfold, at the person's
// first turn, the map screen open):
// - LandsDialogShowing: the lands dialog over all 36 lands of Sixfold: a row made for each land,
//   the dialog opened and painted once, then closed and its rows deleted, beside memcpy of the
//   screen's pixels (x_memcpy), at 240x320 and 480x640;
// - DialogsMemory: the memory figure's peak with the map screen, the fortress dialog and its
//   blueprint list dropped down, open and painted, in bytes and as a share of the device's 8 MB
//   (heap_of_8mb).

#include "app/GameApplication.h"
#include "app/dialogs/FortressDialog.h"
#include "app/dialogs/LandsDialog.h"
#include "bench/BaselineRun.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/app/Application.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownList.h"
#include "ui/timers/Timer.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// The game at the person's first turn, every land of the map the person's.
class DialogsGame
{
public:
    DialogsGame(i16 width, i16 height)
    {
        GameHarness::Setup setup;
        setup.width = width;
        setup.height = height;
        setup.options.newGame = true;
        setup.files = {{"Data/DialogsBench.dat",
                        NewGamePreferences{.map = "Sixfold", .players = 2}.Record("DialogsBench")}};
        game = std::make_unique<GameHarness>(setup);
        Session* session = Session::Current();
        person = session ? session->GetCurrentPlayer() : nullptr;
        if (!game->IsRunning() || !person || !session->GetMap())
            return;
        for (Land* land : session->GetMap()->GetLands())
            if (!land->GetOwner())
                person->AddLand(land);
    }
    bool IsRunning() const { return person != nullptr; }

    std::unique_ptr<GameHarness> game;
    Player* person = nullptr;
};

// Paints the screen once and closes the form, at the first tick of the form's modal loop.
class PaintAndClose : public Timer
{
public:
    explicit PaintAndClose(Form& form) : Timer(1, true), form(form) {}

protected:
    void OnTimer() override
    {
        Application::Current()->Update();
        form.Close();
        Release();
    }

private:
    Form& form;
};

void LandsDialogShowing(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    DialogsGame game(width, height);
    auto* dialog = game.IsRunning()
                       ? dynamic_cast<LandsDialog*>(game.game->Game().Forms().ShowForm("LandsDialog"))
                       : nullptr;
    if (!dialog)
    {
        state.SkipWithError("no game or no lands dialog");
        return;
    }
    dialog->Hold();
    PixelCopy copy(size_t(width) * size_t(height));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            PointerArray<Land> lands;
            for (Land* land : game.person->GetLands())
                (void)lands.Append(land);
            new PaintAndClose(*dialog);
            dialog->ShowList(nullptr, lands);
        });
    state.counters["rows"] = game.person->GetLands().Count();
    dialog->Release();
}
BENCHMARK(LandsDialogShowing)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void DialogsMemory(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    double peak = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        DialogsGame game(width, height);
        Land* site = nullptr;
        if (game.IsRunning())
            for (Land* land : game.person->GetLands())
                if (!site && land->HasFortressSite() && !land->GetFortress())
                    site = land;
        auto* dialog =
            site ? dynamic_cast<FortressDialog*>(game.game->Game().Forms().ShowForm("FortressDialog"))
                 : nullptr;
        if (!dialog)
        {
            state.SkipWithError("no game, no fortress site or no fortress dialog");
            return;
        }
        Session::SetSelectedLand(site);
        game.person->GetOptions().SetString(FortressDialog::LastBlueprintOption, "Greatcastle");
        // Shown without a modal loop, so that the benchmark goes on while it is open.
        dialog->SetModal(false);
        dialog->Open();
        dialog->Blueprints()->DropDown();
        game.game->App().Update();
        peak = double(MemoryFigure::Peak(Heap::Current()));
        state.counters["list_open"] = dialog->Blueprints()->List()->IsOpen() ? 1 : 0;
        dialog->Blueprints()->List()->Close();
        dialog->Close();
    }
    state.counters["figure_peak_bytes"] = peak;
    state.counters["heap_of_8mb"] = MemoryFigure::PercentOfDevice(peak) / 100;
}
BENCHMARK(DialogsMemory)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
} // namespace
