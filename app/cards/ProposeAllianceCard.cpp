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
    // The receiver's ally may be the sender itself: the oath is sworn already.
    if (Player::FindAlly(&receiver))
        return "CantAllyTwice";
    if (Player::FindAlly(GetPlayer()))
        return "SenderAllied";
    return nullptr;
}
