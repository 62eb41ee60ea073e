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
    Player* receiverAlly = Player::FindAlly(&receiver);
    Player* senderAlly = Player::FindAlly(sender);
    return (!receiverAlly || receiverAlly == sender) && (!senderAlly || senderAlly == &receiver);
}

DiplomacyRecord* ProposeAllianceRecord::MakeAcceptance(Player& receiver) const
{
    return new AcceptAllianceRecord(&receiver);
}

DiplomacyRecord* ProposeAllianceRecord::MakeRejection(Player& receiver) const
{
    return new RejectAllianceRecord(&receiver);
}
