// Feeds arbitrary bytes to the object store as the save image of a whole game: a session with its
// players, relations, lands, fortresses and records, against a small world whose grid map a
// restore can resolve. Loading must not read past the stream; a refused image must leave nothing
// registered and no session running; the objects of an accepted image must be deletable, each
// exactly once, by following who owns what.
//
// Among the seeds, single-long-name-without-nul names its first player by a key of 80 bytes without
// its NUL: a key longer than the 64 bytes a key text holds in itself takes the heap's String, which
// the searches from the shorter keys of the other seeds did not reach.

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
