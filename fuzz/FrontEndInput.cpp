// Stylus, key, character and tick events over the start screen of the whole game: the built
// archives staged as the program's folder, the game application on the headless host with a fresh
// configuration, started once and found on its start screen again by every input (RunningGame.h),
// input played as the program plays a script. The events reach the main menu, its pages, the
// new-game menus with their rollouts, cards, lists and numbers, and the start of a game, which may
// follow on the map screen, where it may attack: a battle or a window the input leaves ends a few
// seconds after it, the game a minute after it (GameHarness::FuzzBound). Nothing may crash or read
// freed memory, every run ends at depth 0 with no action call left pending, every game ends without
// persistent objects left, and once an application is gone the framework heap is back where it
// started.
//
// Bytes: the first chooses the screen (ScreenShapes.h); then four an event: the kind (tap, down,
// move, up, key, character, or a pause of up to a second before the next), then the point across
// the screen (or the key's code, or the character), each event 50 ms after the one before.

#include "foundation/memory/MallocHeap.h"
#include "fuzz/RunningGame.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/KeptFonts.h"
#include "ui/app/Application.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
std::string Script(const ScreenPoints& screen, const std::uint8_t* data, std::size_t size)
{
    // The start screen is active once the start-up is over.
    std::string script = "0 wait @MainScreen 100\n";
    static const char* const Stylus[] = {"tap", "down", "move", "up"};
    int pause = 0;
    for (std::size_t i = 0; i + 4 <= size; i += 4)
    {
        const std::uint8_t kind = data[i];
        const int x = screen.X(data[i + 1] * 240 / 256);
        const int y = screen.Y((data[i + 2] | data[i + 3] << 8) % 320);
        const std::string at = "+" + std::to_string(50 + pause) + " ";
        pause = 0;
        switch (kind % 8)
        {
        case 0:
        case 1:
        case 2:
        case 3:
            script += at + Stylus[kind % 8] + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
            break;
        case 4:
            script += at + "key " + std::to_string(data[i + 1] ? data[i + 1] : 1) + "\n";
            break;
        case 5:
            // A printable character, as the script language takes it.
            script += at + "char " + std::string(1, char(33 + data[i + 1] % 94)) + "\n";
            break;
        default:
            // A pause before the next event.
            pause = data[i + 1] * 4;
            break;
        }
    }
    return script;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 257)
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    // Every start-up cuts the same fonts from the same archives: cut once.
    static KeptFonts fonts;
    static RunningGame running(
        []
        {
            GameHarness::Setup setup;
            setup.grace = GameHarness::FuzzGrace;
            setup.bound = GameHarness::FuzzBound;
            // A lord and a map already chosen, so that a game is two taps away.
            setup.files = {{"Data/FrontEndInput.dat",
                            "FrontEndInput : Preferences { Character : String(\"Brannock.Ferra\"); "
                            "Map : String(\"Fenreach\"); GameType : String(\"Single\"); "
                            "PlayersNumber : Integer(2); }\n"}};
            return setup;
        }());
    GameHarness& game = running.Start(shape);
    // A step may fail (the program asked to close by a button): the run ends there, as the
    // program's would.
    std::string error;
    (void)game.Play(Script(ScreenPoints(shape), data + 1, size - 1), error);
    if (game.App().RunDepth() != 0 || game.App().PendingCallCount() != 0)
        std::abort();
    running.Finish();
    return 0;
}
