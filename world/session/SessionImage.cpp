/*
 * Deletes everything a restored store holds, each object once: the current session, then players
 * and lands, then objects nobody holds. Records and fortresses with a holder go with their holder.
 * One pass lists the owners and the loose objects, and each list is then deleted in turn. When a
 * list cannot grow, the store is scanned again before each deletion instead.
 */
#include "world/session/SessionImage.h"

#include "foundation/containers/PointerArray.h"
#include "foundation/persistence/ObjectStore.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

namespace
{
// Owners go first, with what they hold; what a holder holds goes with it; the rest goes alone.
enum class Owning
{
    Owner,
    Held,
    Loose,
};

// A record or fortress counts as held only while it has a holder; without one it is Loose.
Owning OwningOf(Persistent* object)
{
    if (dynamic_cast<Player*>(object) || dynamic_cast<Land*>(object))
        return Owning::Owner;
    if (auto* record = dynamic_cast<Record*>(object); record && record->GetHolder())
        return Owning::Held;
    if (auto* fortress = dynamic_cast<Fortress*>(object); fortress && fortress->GetHolder())
        return Owning::Held;
    return Owning::Loose;
}

Persistent* FirstOf(ObjectStore& store, Owning owning)
{
    for (u32 i = 0; i < store.ObjectCount(); i++)
        if (Persistent* object = store.ObjectAt(i); OwningOf(object) == owning)
            return object;
    return nullptr;
}
} // namespace

void SessionImage::DeleteAll(ObjectStore& store)
{
    // The session goes first, so the objects it deletes are gone before the store is listed and
    // none is deleted twice.
    delete Session::Current();
    PointerArray<Persistent> owners;
    PointerArray<Persistent> loose;
    // Stays true only when every Append succeeded; Append is called before the &&, so one failure
    // does not skip the appends that follow.
    bool listed = true;
    for (u32 i = 0; i < store.ObjectCount(); i++)
    {
        Persistent* object = store.ObjectAt(i);
        const Owning owning = OwningOf(object);
        if (owning == Owning::Owner)
            listed = owners.Append(object) && listed;
        else if (owning == Owning::Loose)
            listed = loose.Append(object) && listed;
    }
    if (!listed)
    {
        // Without room for the lists the same order is kept, one object at a time.
        for (Owning owning : {Owning::Owner, Owning::Loose})
            while (Persistent* object = FirstOf(store, owning))
                delete object;
        return;
    }
    for (Persistent* object : owners)
        delete object;
    for (Persistent* object : loose)
        delete object;
}
