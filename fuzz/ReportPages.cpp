// The turn report of every player of a fuzzed session image, over the whole game (its archives, the
// Thornmarch world, the report's and the cards' records, the game's classes) on the headless host
// with no game running, on the screen the input's first byte chooses (ScreenShapes.h; the start-up
// runs again when the screen changes). An image the store accepts gets the report built for its
// current player and a card for every record of every other player; the report is shown and
// painted, closed (which drops its cards), the other cards deleted, and the image's objects
// deleted. A damaged record must make a safe card or none; nothing may crash, read freed memory or
// leave a session behind.

#include "app/GameApplication.h"
#include "app/dialogs/ReportDialog.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/ReportReplay.h"
#include "ui/app/Application.h"
#include "world/session/Session.h"
#include "world/session/SessionImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
// The whole game's start-up, made again when the input's screen is another. The first is made
// here already, so that the program's own statics that it uses are made before this object is done
// and outlive it at the process's end.
struct Fixture
{
    Fixture()
    {
        runningScreen.Start(runningScreen.shape, [this] { Begin(); });
    }

    GameHarness& On(std::size_t shape)
    {
        if (shape != runningScreen.shape)
            runningScreen.Start(shape,
                                [this]
                                {
                                    harness.reset();
                                    Begin();
                                });
        return *harness;
    }

    void Begin()
    {
        GameHarness::Setup setup;
        setup.options.startGame = false;
        harness = std::make_unique<GameHarness>(ScreenShapes[runningScreen.shape].On(setup));
        if (!harness->IsRunning())
            std::abort();
    }

    // The framework's containers allocate from the current heap, as on the device.
    MallocHeap heap;
    std::unique_ptr<GameHarness> harness;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static Fixture fixture;
    GameHarness& harness = fixture.On(ShapeOf(data[0]));
    GameApplication& game = harness.Game();
    MemoryStream stream;
    if (!FillInput(stream, data + 1, size - 1))
        return 0;
    if (!game.Load(stream))
    {
        if (Session::Current())
            std::abort();
        return 0;
    }
    Session* session = Session::Current();
    auto* report = dynamic_cast<ReportDialog*>(game.Forms().ShowForm("ReportDialog"));
    if (session && report && ShowReportWithEveryCard(*report, *session, harness.App()) != 0)
        std::abort();
    SessionImage::DeleteAll(game);
    if (Session::Current() || game.ObjectCount() != 0)
        std::abort();
    return 0;
}
