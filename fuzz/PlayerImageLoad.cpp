// Feeds arbitrary bytes to the object store as a save image of players, their intelligence and
// their records (with relations beside them). Whatever the image says, loading must not read past
// the stream, and the objects of an accepted image must be deletable: no record may end up in two
// players' lists.

#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WorldFuzzFixture.h"
#include "world/diplomacy/Relation.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/rules/World.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

const char* const Rules = R"(
Entities {
    Stock { Gold; Wood; Food; }
    Production { Forest : Wood; Farm : Food; }
    Skills { Combat; Spy; Diplomacy; Trade; Construction; }
    Nations { North; }
    Characters { North { Anna; } }
    Military { Knight { Cost { Gold (5); } Speed (2); } Elite { Speed (1); } }
    Diplomacy { War { Rating (0, 40); } Alliance { Rating (60, 100); } }
    Difficulty { Easy; CPU; }
    Incidents { Plague : Negative { Caption ("Plague in %s"); PopulationLoss (5); } }
}
)";

struct Fixture : WorldFuzzFixture
{
    Fixture() : WorldFuzzFixture(Rules)
    {
        (void)store.AddClass(new PersistentClassOf<Player>("Player"));
        (void)Relation::Register(store);
        (void)Record::RegisterClasses(store);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    MemoryStream stream;
    if (!FillInput(stream, data, size))
        return 0;
    if (!fixture.store.Load(stream))
        return 0;
    // The players own the records they hold; everything else of the image belongs to nobody here.
    std::vector<Persistent*> owners;
    std::vector<Persistent*> loose;
    for (u32 i = 0; i < fixture.store.ObjectCount(); i++)
    {
        Persistent* object = fixture.store.ObjectAt(i);
        if (dynamic_cast<Player*>(object))
            owners.push_back(object);
        else if (Record* record = dynamic_cast<Record*>(object); !record || !record->GetHolder())
            loose.push_back(object);
    }
    for (Persistent* object : owners)
        delete object;
    for (Persistent* object : loose)
        delete object;
    return 0;
}
