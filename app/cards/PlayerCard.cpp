#include "app/cards/PlayerCard.h"

#include "app/panels/PlayerInfo.h"
#include "world/records/PlayerRecord.h"

namespace
{
constexpr BoundChild PlayerCardChildren[] = {
    {"PlayerInfo", false},
};
} // namespace

const ChildBindings PlayerCard::Bindings(PlayerCardChildren, &ReportCard::Bindings);

PlayerCard::PlayerCard(Frame* parent, const Node* cardRecord, PlayerRecord& record,
                       const ChildBindings& bindings)
    : ReportCard(parent, cardRecord, record, bindings), player(record.GetSender())
{
    if (auto* info = Child<PlayerInfo>("PlayerInfo"))
        info->SetPlayer(player);
}

PlayerCard::~PlayerCard() = default;
