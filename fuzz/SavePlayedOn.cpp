// A fuzzed session image, saved as the game saves (SessionFiles), restored by the whole game's
// start-up over the build's archives and played on: an image the restore refuses leaves the start
// screen; one it takes plays the person's turn and the computers', is saved again by the game and
// restored by a second start, which must take it. Nothing may crash, leak or read freed memory, and
// once the applications are gone the framework heap is back where it started.

#include "app/SessionFiles.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/GameTurn.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/QuietStartupLog.h"
#include "tests/app/support/GameHarness.h"
#include "world/session/Session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The session files are named after the world.
constexpr char World[] = "Thornmarch";
const std::string SaveName = std::string(World) + ".sav";

// The image as the game writes it into its save file.
std::string SaveFile(const std::uint8_t* data, std::size_t size)
{
    MemoryFileSystem files;
    SessionFiles session(*files.Root(), World);
    if (!session.Save(data, u32(size)))
        std::abort();
    const u8* contents = nullptr;
    u32 length = 0;
    if (!files.Contents(("/" + SaveName).c_str(), contents, length))
        std::abort();
    return std::string(reinterpret_cast<const char*>(contents), length);
}

GameHarness::Setup Restoring(const std::string& save, QuietStartupLog& log)
{
    GameHarness::Setup setup;
    setup.folderFiles = {{SaveName, save}};
    setup.log = &log;
    setup.grace = GameHarness::FuzzGrace;
    setup.bound = GameHarness::FuzzBound;
    return setup;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    const HeapBalance balance(heap);
    QuietStartupLog log;
    std::string saved;
    {
        GameHarness game(Restoring(SaveFile(data, size), log));
        if (!game.IsRunning())
            std::abort();
        if (Session::Current())
        {
            PlayTurn(game);
            if (game.IsRunning() && Session::Current() && game.Game().SaveSession())
                saved = game.Folder().Read(SaveName);
        }
    }
    if (!saved.empty())
    {
        // What the game saved, it restores.
        GameHarness game(Restoring(saved, log));
        if (!game.IsRunning() || !Session::Current())
            std::abort();
    }
    balance.Check();
    return 0;
}
