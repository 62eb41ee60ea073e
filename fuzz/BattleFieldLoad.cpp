// Takes arbitrary bytes as the battle-field document of the test world (its sceneries, animations,
// materials, architectures and field size) and builds the battle map of one of the Vale's lands
// from it, picked by the input's length: Ash or Cedar with its fortress (when the blueprints stand
// in this battle field), or Birch without. On the map a few units search paths, look along sight
// lines and strike what stands next to them; nothing may leave the grid, read past the field or
// loop. A battle field the world refuses builds no map.
//
// A map of a field wider than WideField costs several times one of the usual size, and wide
// fields breed: left alone they take most of the run. Such a field is read and its world checked
// every time, but its map is built only for inputs whose length is a multiple of eight, as the
// seed of the largest field (wide.dat) is.
#include "foundation/memory/MallocHeap.h"
#include "fuzz/BattleFieldCheck.h"
#include "tests/world/support/MapFixture.h"
#include "world/map/Map.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
constexpr int WideField = 48;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    if (size > 1 << 16)
        return 0;
    MapFixture fixture(true, std::string(), std::string(reinterpret_cast<const char*>(data), size));
    // The program starts no game in a world it refuses (a field size outside 12 to 127 among them).
    Map* vale = fixture.world().IsUsable() ? fixture.NewGame() : nullptr;
    if (!vale)
        return 0;
    if (fixture.world().GetFieldSize() <= WideField || size % 8 == 0)
    {
        std::srand(unsigned(size));
        const char* const lands[] = {"Ash", "Birch", "Cedar"};
        if (Land* land = vale->FindLand(lands[size % 3]))
            ExerciseBattleField(land);
    }
    vale->Unload();
    return 0;
}
