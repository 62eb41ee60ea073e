/*
 * A refused demand that carries the demanded amount, saved after DiplomacyRecord's values and read
 * back in the same order. No level is passed because the refusal changes nothing.
 */
#include "world/records/RejectDemandRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

RejectDemandRecord::RejectDemandRecord(Player* sender, u16 amount)
    : DiplomacyRecord(ClassNameText, sender, nullptr), amount(amount)
{
}

RejectDemandRecord::RejectDemandRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

RejectDemandRecord::~RejectDemandRecord() = default;

void RejectDemandRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    amount = stream.ReadU16();
}

void RejectDemandRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU16(amount);
}
