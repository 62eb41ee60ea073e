// Feeds arbitrary bytes to the object store as the save image of a whole game: a session with its
// players, relations, lands, fortresses and records, against a small world whose grid map a
// restore can resolve. Loading must not read past the stream; a refused image must leave nothing
// registered and no session running; the objects of an accepted image must be deletable, each
// exactly once, by following who owns what.

#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "tests/world/support/SessionWorld.h"
#include "world/map/Map.h"
#include "world/session/Session.h"
#include "world/session/SessionImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

struct Fixture
{
    MallocHeap heap;
    SessionWorld env{12, 4};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    ObjectStore& store = fixture.env.store();
    MemoryStream stream;
    if (!FillInput(stream, data, size))
        return 0;
    if (store.Load(stream))
    {
        SessionImage::DeleteAll(store);
    }
    if (store.ObjectCount() != 0 || Session::Current() || fixture.env.GridMap()->IsLoaded())
        std::abort();
    return 0;
}
