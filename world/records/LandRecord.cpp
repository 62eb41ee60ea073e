/*
 * Base of records about one land. It adds the category "Land", keeps the land as a reference
 * written with the links rather than the values, and makes the text by filling a format with the
 * land's name.
 */
#include "world/records/LandRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/TextTemplate.h"
#include "world/map/Land.h"
#include "world/records/WorldText.h"

LandRecord::LandRecord(const char* className, Land* land, const char* format, Picture* picture)
    : Record(className, "", picture), land(land)
{
    AddCategory("Land");
    if (format)
        FormatText(format);
}

LandRecord::LandRecord(u32 id, LoadTag tag) : Record(id, tag) {}

LandRecord::~LandRecord() = default;

void LandRecord::LoadReferences(InStream& stream)
{
    land = ReadReferenceAs<Land>(stream);
}

void LandRecord::SaveReferences(OutStream& stream) const
{
    WriteObjectReference(stream, land);
}

void LandRecord::FormatText(const char* format)
{
    // A null land fills the format with an empty name instead of failing.
    TextTemplate::Fill(text, format, land ? land->GetName().CStr() : "");
}
