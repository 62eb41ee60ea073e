/*
 * Binds "PlayerInfo" to the record's sender, which is taken once when the card is made. The base's
 * parts bind first, and a record without "PlayerInfo" shows no player.
 */
#include "app/cards/PlayerCard.h"

#include "app/panels/PlayerInfo.h"
#include "world/records/PlayerRecord.h"

const BoundChild PlayerCard::BoundChildren[] = {
    OptionalChild<&PlayerCard::playerInfo>("PlayerInfo"),
};

const ChildBindings PlayerCard::Bindings(BoundChildren, &ReportCard::Bindings);

PlayerCard::PlayerCard(Frame* parent, const Node* cardRecord, PlayerRecord& record)
    : ReportCard(parent, cardRecord, record), player(record.GetSender())
{
}

PlayerCard::~PlayerCard() = default;

void PlayerCard::BindChildren()
{
    ReportCard::BindChildren();
    if (playerInfo)
        playerInfo->SetPlayer(player);
}
