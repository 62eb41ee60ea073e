#include "app/cards/PlayerCard.h"

#include "app/panels/PlayerInfo.h"
#include "world/records/PlayerRecord.h"

const BoundChild PlayerCard::BoundChildren[] = {
    {"PlayerInfo", false},
};

const ChildBindings PlayerCard::Bindings(BoundChildren, &ReportCard::Bindings);

PlayerCard::PlayerCard(Frame* parent, const Node* cardRecord, PlayerRecord& record,
                       const ChildBindings& bindings)
    : ReportCard(parent, cardRecord, record, bindings), player(record.GetSender())
{
    if (auto* info = Child<PlayerInfo>("PlayerInfo"))
        info->SetPlayer(player);
}

PlayerCard::~PlayerCard() = default;
