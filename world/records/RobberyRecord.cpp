/*
 * A land record of stolen money. Its text is the World template filled with the land's name, and
 * the amount follows LandRecord's values in the stream.
 */
#include "world/records/RobberyRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/records/WorldText.h"

RobberyRecord::RobberyRecord(Land* land, u16 amount)
    : LandRecord(ClassNameText, land, WorldText("RobberyRecord"), WorldPicture("RobberyRecord")),
      amount(amount)
{
    AddCategory("Stock");
}

RobberyRecord::RobberyRecord(u32 id, LoadTag tag) : LandRecord(id, tag)
{
    // Pictures are not stored, so the loading constructor looks the picture up again.
    picture = WorldPicture("RobberyRecord");
}

RobberyRecord::~RobberyRecord() = default;

void RobberyRecord::Load(InStream& stream)
{
    LandRecord::Load(stream);
    amount = stream.ReadU16();
}

void RobberyRecord::Save(OutStream& stream) const
{
    LandRecord::Save(stream);
    stream.WriteU16(amount);
}
