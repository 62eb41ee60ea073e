/*
 * The base card for diplomatic records from another player. It binds an optional "DiplomacyInfo"
 * to the relation level between the sender and the current player. A tap becomes a call to the
 * program-wide player opener, unless the sender is gone.
 */
#include "app/cards/DiplomacyCard.h"

#include "app/panels/EntityInfo.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/players/Player.h"
#include "world/records/DiplomacyRecord.h"

namespace
{
// Shared by every diplomacy card; while it is null, taps open nothing.
DiplomacyCard::PlayerOpener playerOpener = nullptr;
} // namespace

const BoundChild DiplomacyCard::BoundChildren[] = {
    OptionalChild<&DiplomacyCard::diplomacyInfo>("DiplomacyInfo"),
};

const ChildBindings DiplomacyCard::Bindings(BoundChildren, &PlayerCard::Bindings);

DiplomacyCard::DiplomacyCard(Frame* parent, const Node* cardRecord, DiplomacyRecord& record)
    : PlayerCard(parent, cardRecord, record)
{
    // Enabled at construction so that taps reach Activate.
    SetEnabled(true);
}

DiplomacyCard::~DiplomacyCard() = default;

void DiplomacyCard::BindChildren()
{
    PlayerCard::BindChildren();
    if (diplomacyInfo)
        diplomacyInfo->SetEntity(Player::GetRelationLevel(GetPlayer(), CurrentPlayer()));
}

void DiplomacyCard::SetPlayerOpener(PlayerOpener opener)
{
    playerOpener = opener;
}

bool DiplomacyCard::IsSenderGone() const
{
    // A null sender counts as gone, so its card does nothing when tapped.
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
