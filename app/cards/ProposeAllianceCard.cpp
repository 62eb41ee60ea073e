#include "app/cards/ProposeAllianceCard.h"

#include "world/players/Player.h"
#include "world/records/ProposeAllianceRecord.h"

ProposeAllianceCard::ProposeAllianceCard(Frame* parent, ProposeAllianceRecord& record)
    : OfferCard(parent, RecordName, record, "AllianceConfirm", "AllianceAccepted")
{
}

ProposeAllianceCard::~ProposeAllianceCard() = default;

const char* ProposeAllianceCard::Refusal(Player& receiver) const
{
    Player* sender = GetPlayer();
    if (Player* ally = Player::FindAlly(&receiver); ally && ally != sender)
        return "CantAllyTwice";
    if (Player* ally = Player::FindAlly(sender); ally && ally != &receiver)
        return "SenderAllied";
    return nullptr;
}
