// A fuzzed session image after a first byte that chooses the screen (ScreenShapes.h), saved as the
// game saves (SessionFiles), restored as the whole game's start-up restores its save over the
// build's archives and played on: an image the restore refuses ends the input; one it takes plays
// the person's turn and the computers', is saved again by the game and restored again, which must
// take it. The start-up of the archives, which no input changes, runs once per process and screen
// (RunningGame.h): each input's restore is the start-up's last step, on the game the inputs before
// left with no session, save or screen. Nothing may crash, leak or read freed memory, and once an
// application is gone the framework heap is back where it started.
//
// The restore reads the save into a buffer that ends where the file ends (SessionFiles::Read), as
// the other targets' input streams end with their input (FuzzInput.h): a loader that read past the
// save fails the input. The target checks that buffer on the save the game wrote.

#include "app/SaveSeal.h"
#include "app/SessionFiles.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/GameTurn.h"
#include "fuzz/QuietStartupLog.h"
#include "fuzz/RunningGame.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/KeptFonts.h"
#include "world/session/Session.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The session files are named after the world.
constexpr char World[] = "Thornmarch";

// The save files in the game's own program folder, whose files the restore finds.
SessionFiles SaveFiles(GameHarness& game)
{
    Directory* folder = game.Game().ProgramFolder();
    if (!folder)
        std::abort();
    return SessionFiles(*folder, World);
}

// The image saved as the game saves it, then restored as the start-up restores the save: false
// when the restore refuses it.
bool Restore(GameHarness& game, const void* image, std::size_t size)
{
    if (!SaveFiles(game).Save(image, u32(size)))
        std::abort();
    return game.Game().RestoreSession();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 1 + (1 << 16))
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    ++data;
    --size;
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    // Every start-up cuts the same fonts from the same archives: cut once.
    static KeptFonts fonts;
    static QuietStartupLog log;
    // The start-up of the archives, the same for every input, runs once; each input's save is
    // restored as the start-up's last step restores it.
    static RunningGame running(
        []
        {
            GameHarness::Setup setup;
            setup.options.startGame = false;
            setup.log = &log;
            setup.grace = GameHarness::FuzzGrace;
            setup.bound = GameHarness::FuzzBound;
            return setup;
        }());
    GameHarness& game = running.Start(shape);
    if (!game.IsRunning())
        std::abort();
    std::vector<u8> saved;
    if (Restore(game, data, size))
    {
        if (!Session::Current())
            std::abort();
        PlayTurn(game);
        if (game.IsRunning() && Session::Current() && game.Game().SaveSession())
        {
            // What the game saved reads, with its seal right; the image without the seal is
            // saved again below, which seals it alike.
            MemoryStream image;
            String why;
            if (!SaveFiles(game).Read(image) || image.Size() <= SaveSeal::Size ||
                !SaveSeal::Judge(image.Data(), image.Size(), image.Size() - SaveSeal::Size, why))
                std::abort();
            // A buffer longer than the save would hide a loader's read past its end.
            if (image.Capacity() != image.Size())
                std::abort();
            saved.assign(image.Data(), image.Data() + image.Size() - SaveSeal::Size);
        }
    }
    running.Finish();
    if (!saved.empty())
    {
        // And restores.
        GameHarness& again = running.Start(shape);
        if (!Restore(again, saved.data(), saved.size()))
        {
            std::fprintf(stderr, "SavePlayedOn: the game's own save was refused: %s\n",
                         again.Game().Refusal());
            std::abort();
        }
        if (!Session::Current())
            std::abort();
        running.Finish();
    }
    return 0;
}
