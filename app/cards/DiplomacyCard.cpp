#include "app/cards/DiplomacyCard.h"

#include "app/panels/EntityInfo.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/players/Player.h"
#include "world/records/DiplomacyRecord.h"

namespace
{
DiplomacyCard::PlayerOpener playerOpener = nullptr;
} // namespace

const BoundChild DiplomacyCard::BoundChildren[] = {
    {"DiplomacyInfo", false},
};

const ChildBindings DiplomacyCard::Bindings(BoundChildren, &PlayerCard::Bindings);

DiplomacyCard::DiplomacyCard(Frame* parent, const Node* cardRecord, DiplomacyRecord& record,
                             const ChildBindings& bindings)
    : PlayerCard(parent, cardRecord, record, bindings)
{
    SetEnabled(true);
    if (auto* info = Child<EntityInfo>("DiplomacyInfo"))
        info->SetEntity(Player::GetRelationLevel(GetPlayer(), CurrentPlayer()));
}

DiplomacyCard::~DiplomacyCard() = default;

void DiplomacyCard::SetPlayerOpener(PlayerOpener opener)
{
    playerOpener = opener;
}

bool DiplomacyCard::IsSenderGone() const
{
    return !GetPlayer() || GetPlayer()->IsVanished();
}

void DiplomacyCard::OpenDiplomacy()
{
    if (!IsSenderGone() && playerOpener)
        playerOpener(GetPlayer());
}

void DiplomacyCard::Activate()
{
    OpenDiplomacy();
}
