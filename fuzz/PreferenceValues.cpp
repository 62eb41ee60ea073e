// Fuzzed registry values of every preference the catalogue names, as the game reads them: each may
// be missing, a number, a text (a known name or any bytes, with or without its end) or a value of
// another type, stored before the whole game starts over the build's archives with a new game, on
// the screen the input's first byte chooses (ScreenShapes.h). The start-up reads them, and so does
// the new game, which starts from the stored choices (map, game type, players, character,
// difficulty) or is refused; a game that starts plays the person's turn to its end, the question
// before the end answered. The computers' turns, which read few of the values, are not waited for:
// what of the first one runs before the input ends runs (the world-document target plays them
// whole). Nothing may crash, leak or read freed memory, and once the application is gone the
// framework heap is back where it started.

#include "foundation/memory/MallocHeap.h"
#include "fuzz/GameTurn.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/KeptPixels.h"
#include "fuzz/ScreenShapes.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/KeptFonts.h"
#include "world/rules/PreferenceCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr char Key[] = "HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud";
// The registry's types: a UTF-16 text, raw bytes, a 32-bit number.
constexpr DWORD Text = 1;
constexpr DWORD Bytes = 3;
constexpr DWORD Number = 4;

// Names the world knows, so that a stored choice can be one the new game takes.
const char* const Words[] = {"Fenreach",
                             "Sixfold",
                             "Single",
                             "Hotseat",
                             "Corvel.Ysolde",
                             "Brannock.Ferra",
                             "Saltreach.Orrin",
                             "Emberfold.Cassia",
                             "Wendmere.Nim",
                             "Galdhaven.Amsel",
                             "Squire",
                             "Lord",
                             "Warlord",
                             "CPU",
                             ""};
constexpr std::size_t WordCount = sizeof(Words) / sizeof(Words[0]);

std::vector<BYTE> Utf16(const std::string& text, bool ended)
{
    std::vector<BYTE> out;
    for (char c : text)
    {
        out.push_back(BYTE(c));
        out.push_back(0);
    }
    if (ended)
        out.insert(out.end(), {0, 0});
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 1025)
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    std::size_t position = 1;
    auto next = [&]() -> std::uint8_t { return position < size ? data[position++] : 0; };
    std::vector<RegistryFile::Value> values;
    for (const PreferenceEntry& entry : PreferenceCatalogue::Entries)
    {
        RegistryFile::Value value{Key, entry.name, Number, {}};
        const std::uint8_t kind = next();
        switch (kind % 7)
        {
        case 0:
            continue;
        case 1: // a small number, negative ones too
            value.data = {next(), 0, 0, 0};
            if (value.data[0] >= 0x80)
                value.data[1] = value.data[2] = value.data[3] = 0xFF;
            break;
        case 2: // any number
            value.data = {next(), next(), next(), next()};
            break;
        case 3: // a name the world knows
            value.type = Text;
            value.data = Utf16(Words[next() % WordCount], true);
            break;
        case 4: // any text, with or without its end
        {
            value.type = Text;
            std::string text;
            for (std::uint8_t length = next() % 40; length > 0; --length)
                text.push_back(char(next()));
            value.data = Utf16(text, kind & 8);
            break;
        }
        case 5: // raw bytes of any length under a number's or a text's type, or none
        {
            value.type = kind & 8 ? Text : Number;
            for (std::uint8_t length = next() % 9; length > 0; --length)
                value.data.push_back(next());
            break;
        }
        default: // another type
            value.type = kind & 8 ? Bytes : DWORD(next());
            value.data = {next(), next(), next(), next()};
            break;
        }
        values.push_back(value);
    }
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    // Every start-up cuts the same fonts and reads the same pictures of the same archives: once.
    static KeptFonts fonts;
    static KeptPixels pixels;
    const HeapBalance balance(heap);
    {
        GameHarness::Setup setup;
        setup.options.newGame = true;
        setup.registry = values;
        setup.grace = GameHarness::FuzzGrace;
        setup.bound = GameHarness::FuzzBound;
        GameHarness game(ScreenShapes[shape].On(setup));
        // A new game the stored choices do not make is refused, and the program ends, saying why.
        if (Started(game))
            PlayTurn(game, Computers::Leave);
    }
    balance.Check();
    return 0;
}
