/*
 * A peace offer. A computer receiver weighs it at its turn start, and OfferRecord's accept and
 * end-of-turn paths send the AcceptPeaceRecord or RejectPeaceRecord made here, each with the
 * receiver as its sender.
 */
#include "world/records/ProposePeaceRecord.h"

#include "world/players/CPUPlayer.h"
#include "world/records/AcceptPeaceRecord.h"
#include "world/records/RejectPeaceRecord.h"

ProposePeaceRecord::ProposePeaceRecord(Player* sender) : OfferRecord(ClassNameText, sender) {}

ProposePeaceRecord::ProposePeaceRecord(u32 id, LoadTag tag) : OfferRecord(id, tag) {}

ProposePeaceRecord::~ProposePeaceRecord() = default;

void ProposePeaceRecord::StartTurn(Player& receiver)
{
    // A CPUPlayer that reports itself as human is skipped, like any person.
    if (auto* computer = dynamic_cast<CPUPlayer*>(&receiver); computer && !receiver.IsHuman())
        computer->ConsiderPeace(*this);
}

DiplomacyRecord* ProposePeaceRecord::MakeAcceptance(Player& receiver) const
{
    return new AcceptPeaceRecord(&receiver);
}

DiplomacyRecord* ProposePeaceRecord::MakeRejection(Player& receiver) const
{
    return new RejectPeaceRecord(&receiver);
}
