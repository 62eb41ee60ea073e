// A document of the world a data author writes, fuzzed, beside the shipped ones: the first byte
// chooses the screen (ScreenShapes.h), the second picks the document (the world's header
// "World.dat", its rules, the map "Map.dat" of Fenreach or its lands, the world's or the common
// string tables, the preference records, a "Classes" record of control-class aliases, the scales
// "Scale.dat" of the halved data or of the wide archive, which the start-up reads only on a wide
// surface, or the start screen with its credits), the rest is the document, which takes the shipped
// one's place in the program's archives. The whole game starts over them as the program does: the
// start-up refuses the data, saying why, or the game starts (a new game of a person against three
// computers on Fenreach, or the start screen for the credits) and plays a turn (the credits are
// opened and their records tapped). Nothing may crash, leak or read freed memory, and once the
// application is gone the framework heap is back where it started.

#include "foundation/memory/MallocHeap.h"
#include "fuzz/GameTurn.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/KeptPixels.h"
#include "fuzz/QuietStartupLog.h"
#include "fuzz/ScreenShapes.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "tests/media/support/KeptFonts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
const char* const Documents[] = {
    "Worlds/Thornmarch/World.dat",
    "Worlds/Thornmarch/Data/Rules.dat",
    "Worlds/Thornmarch/Maps/Fenreach/Map.dat",
    "Worlds/Thornmarch/Maps/Fenreach/Lands.dat",
    "Worlds/Thornmarch/Data/Texts.dat",
    "Data/Strings.dat",
    "Data/Preferences.dat",
    "Worlds/Thornmarch/Data/Classes.dat",
    "Data/Scale.dat",
    "Wide/Data/Scale.dat",
    "Worlds/Thornmarch/Data/Forms/MainScreen.dat",
};
constexpr std::size_t DocumentCount = sizeof(Documents) / sizeof(Documents[0]);
// The start screen's document: the game starts on the start screen rather than a new game.
constexpr std::size_t Credits = DocumentCount - 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 2 + (1 << 16))
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    const std::size_t document = data[1] % DocumentCount;
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    // Every start-up cuts the same fonts and reads the same pictures of the same archives: once.
    static KeptFonts fonts;
    static KeptPixels pixels;
    const HeapBalance balance(heap);
    {
        QuietStartupLog log;
        GameHarness::Setup setup;
        setup.options.newGame = document != Credits;
        setup.files = {{Documents[document], std::string(reinterpret_cast<const char*>(data) + 2, size - 2)},
                       {"Data/WorldDocuments.dat",
                        NewGamePreferences{.landscape = std::nullopt}.Record("WorldDocumentsGame")}};
        setup.log = &log;
        setup.grace = GameHarness::FuzzGrace;
        setup.bound = GameHarness::FuzzBound;
        GameHarness game(ScreenShapes[shape].On(setup));
        // Refused data ends the program, saying why; a game that starts plays on.
        if (Started(game) && document == Credits)
        {
            std::string error;
            (void)game.Play("0 tap @MainScreen.MainMenu.Buttons.CreditsButton\n", error);
            for (const char* record : {"Code1", "Code2", "Design", "Design.Card", "Makers"})
            {
                (void)game.Play(std::string("+300 tap @MainScreen.CreditsFrame.Content.") + record + "\n",
                                error);
                (void)game.Play("+300 key 27\n", error);
            }
        }
        else if (game.IsRunning())
            PlayTurn(game);
    }
    balance.Check();
    return 0;
}
