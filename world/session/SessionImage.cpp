#include "world/session/SessionImage.h"

#include "foundation/persistence/ObjectStore.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

#include <vector>

void SessionImage::DeleteAll(ObjectStore& store)
{
    delete Session::Current();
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
