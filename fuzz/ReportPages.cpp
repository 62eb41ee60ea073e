// The turn report of every player of a fuzzed session image, over the whole game (its archives,
// the Thornmarch world, the report's and the cards' records, the game's classes) on the headless
// host with no game running. An image the store accepts gets the report built for its current
// player and a card for every record of every other player; the report is shown and painted,
// closed (which drops its cards), the other cards deleted, and the image's objects deleted. A
// damaged record must make a safe card or none; nothing may crash, read freed memory or leave a
// session behind.

#include "app/GameApplication.h"
#include "app/dialogs/ReportDialog.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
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
struct Fixture
{
    Fixture()
    {
        GameHarness::Setup setup;
        setup.options.startGame = false;
        harness = std::make_unique<GameHarness>(setup);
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
    static Fixture fixture;
    GameApplication& game = fixture.harness->Game();
    MemoryStream stream;
    if (!FillInput(stream, data, size))
        return 0;
    if (!game.Load(stream))
    {
        if (Session::Current())
            std::abort();
        return 0;
    }
    Session* session = Session::Current();
    auto* report = dynamic_cast<ReportDialog*>(game.Forms().ShowForm("ReportDialog"));
    if (session && report && ShowReportWithEveryCard(*report, *session, fixture.harness->App()) != 0)
        std::abort();
    SessionImage::DeleteAll(game);
    if (Session::Current() || game.ObjectCount() != 0)
        std::abort();
    return 0;
}
