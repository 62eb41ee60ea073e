/*
 * Records an incident on a land. The constructor takes the caption, picture and details from the
 * incident type. Loading finds the type again by its id in the current world, so only the id, the
 * value, the army and the production follow LandRecord's values in the stream.
 */
#include "world/records/IncidentRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/KeyText.h"
#include "world/incidents/IncidentType.h"
#include "world/rules/World.h"

IncidentRecord::IncidentRecord(Land* land, IncidentType* incident)
    : LandRecord(ClassNameText, land, incident ? incident->GetCaption().CStr() : nullptr,
                 incident ? incident->GetPicture() : nullptr),
      incident(incident)
{
    if (incident)
        details.Assign(incident->GetDetails());
    AddCategory("Incident");
}

IncidentRecord::IncidentRecord(u32 id, LoadTag tag) : LandRecord(id, tag) {}

IncidentRecord::~IncidentRecord() = default;

void IncidentRecord::Load(InStream& stream)
{
    LandRecord::Load(stream);
    KeyText id(stream);
    World* world = World::Current();
    // The incident is null when there is no current world or the world lacks the id.
    incident = world ? world->FindIncident(id.CStr()) : nullptr;
    picture = incident ? incident->GetPicture() : nullptr;
    details.Assign(incident ? incident->GetDetails().CStr() : "");
    value = stream.ReadU16();
    // A failed army or production read marks the stream as failed, so the caller sees the record
    // as broken.
    if (!army.Load(stream) || !production.Load(stream))
        stream.MarkReadFailed();
}

void IncidentRecord::Save(OutStream& stream) const
{
    LandRecord::Save(stream);
    stream.WriteText(incident ? incident->GetId() : "");
    stream.WriteU16(value);
    army.Save(stream);
    production.Save(stream);
}
