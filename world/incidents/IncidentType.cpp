/*
 * Reads the fields shared by every incident kind and supplies the helpers the kinds use while
 * applying themselves. These are making and posting a record, finding the product, and clamped
 * changes to population and armies. A kind makes a record, fills it as it changes the land, then
 * posts it. Posting passes the record to the owner or deletes it.
 */
#include "world/incidents/IncidentType.h"

#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/IncidentRecord.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"

IncidentType::IncidentType(const Node* node) : Entity(node)
{
    caption.Assign(ChildText(node, "Caption", ""));
    details.Assign(ChildText(node, "Details", ""));
    likehood = u8(ChildInteger(node, "Likehood", 0));
}

IncidentType::~IncidentType() = default;

u8 IncidentType::Likelihood(const Land&) const
{
    return likehood;
}

IncidentRecord* IncidentType::MakeRecord(Land& land)
{
    return new IncidentRecord(&land, this);
}

void IncidentType::Post(Land& land, IncidentRecord* record)
{
    // Without an owner no one takes the record, so it is deleted here.
    Player* owner = Player::OwnerOf(&land);
    if (owner)
        owner->PostRecord(record);
    else
        delete record;
}

Product* IncidentProduct(const Node* node)
{
    World* world = World::Current();
    return world ? world->FindProduct(ChildText(node, "Production")) : nullptr;
}

u16 ChangePopulation(Land& land, i32 delta)
{
    u16 before = land.GetPopulation();
    while (delta != 0)
    {
        // Each step is clamped to ±32767 to fit AddPopulation's 16-bit argument. For example, a
        // delta of -50000 is taken as -32767 and then -17233.
        i32 step = delta > 32767 ? 32767 : (delta < -32767 ? -32767 : delta);
        u16 was = land.GetPopulation();
        land.AddPopulation(i16(step));
        // A step that changes nothing means the land is at a limit, and further steps would loop
        // without end.
        if (land.GetPopulation() == was)
            break;
        delta -= step;
    }
    u16 after = land.GetPopulation();
    // Returns the size of the change actually made, which can be smaller than |delta| when a limit
    // is hit.
    return after > before ? u16(after - before) : u16(before - after);
}

Army ArmyLoss(const Army& guard, u8 percent)
{
    Army loss(guard);
    for (u16 i = 0; i < loss.Count(); i++)
    {
        u32 count = guard.Get(i);
        // A count is at most 65535 and the percent at most 255, so the product fits 32 bits. For
        // example, 40 troops at 25 percent lose 10.
        u32 lost = count * percent / 100;
        loss.Set(i, u16(lost > count ? count : lost));
    }
    return loss;
}

Army ArmyGain(const Army& guard, u8 percent)
{
    Army gain(guard);
    for (u16 i = 0; i < gain.Count(); i++)
    {
        u32 count = guard.Get(i);
        u32 gained = count * percent / 100;
        // Room is how far the 16-bit count can still grow. A count of 65000 gaining 10 percent is
        // held to 535.
        u32 room = 0xFFFF - count;
        gain.Set(i, u16(gained > room ? room : gained));
    }
    return gain;
}
