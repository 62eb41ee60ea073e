#include "world/records/ProposeAllianceRecord.h"

#include "world/players/CPUPlayer.h"
#include "world/records/AcceptAllianceRecord.h"
#include "world/records/RejectAllianceRecord.h"

ProposeAllianceRecord::ProposeAllianceRecord(Player* sender) : OfferRecord(ClassNameText, sender) {}

ProposeAllianceRecord::ProposeAllianceRecord(u32 id, LoadTag tag) : OfferRecord(id, tag) {}

ProposeAllianceRecord::~ProposeAllianceRecord() = default;

void ProposeAllianceRecord::StartTurn(Player& receiver)
{
    if (auto* computer = dynamic_cast<CPUPlayer*>(&receiver); computer && !receiver.IsHuman())
        computer->ConsiderAlliance(*this);
}

bool ProposeAllianceRecord::MayAccept(Player& receiver) const
{
    // A receiver with an ally, the sender among them, accepts nothing; a sender who has found
    // another ally since the offer went out cannot be taken at its word either.
    return !Player::FindAlly(&receiver) && !Player::FindAlly(sender);
}

DiplomacyRecord* ProposeAllianceRecord::MakeAcceptance(Player& receiver) const
{
    return new AcceptAllianceRecord(&receiver);
}

DiplomacyRecord* ProposeAllianceRecord::MakeRejection(Player& receiver) const
{
    return new RejectAllianceRecord(&receiver);
}
