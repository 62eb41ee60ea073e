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
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

struct Fixture
{
    MallocHeap heap;
    SessionWorld env{12, 4};
};

// What the current session does not own: players outside its list own their records, lands
// outside the map's list own their fortresses; records and fortresses held by nobody, relations
// the session did not keep and any other object belong to nobody and go on their own.
void DeleteUnowned(ObjectStore& store)
{
    std::vector<Persistent*> owners;
    std::vector<Persistent*> loose;
    for (u32 i = 0; i < store.ObjectCount(); i++)
    {
        Persistent* object = store.ObjectAt(i);
        if (dynamic_cast<Player*>(object) || dynamic_cast<Land*>(object))
            owners.push_back(object);
        else if (auto* record = dynamic_cast<Record*>(object); record && record->GetHolder())
            continue;
        else if (auto* fortress = dynamic_cast<Fortress*>(object); fortress && fortress->GetHolder())
            continue;
        else
            loose.push_back(object);
    }
    for (Persistent* object : owners)
        delete object;
    for (Persistent* object : loose)
        delete object;
}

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
        // The session owns its players and relations and unloads the map, which deletes the lands
        // it holds with their fortresses; the players delete their records.
        delete Session::Current();
        DeleteUnowned(store);
    }
    if (store.ObjectCount() != 0 || Session::Current() || fixture.env.GridMap()->IsLoaded())
        std::abort();
    return 0;
}
