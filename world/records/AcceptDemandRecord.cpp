/*
 * Keeps the amount paid on a demand and carries no level, so its turn start changes no relation.
 * Load and Save put the amount after DiplomacyRecord's fields.
 */
#include "world/records/AcceptDemandRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

AcceptDemandRecord::AcceptDemandRecord(Player* sender, u16 amount)
    : DiplomacyRecord(ClassNameText, sender, nullptr), amount(amount)
{
}

AcceptDemandRecord::AcceptDemandRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

AcceptDemandRecord::~AcceptDemandRecord() = default;

void AcceptDemandRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    amount = stream.ReadU16();
}

void AcceptDemandRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU16(amount);
}
