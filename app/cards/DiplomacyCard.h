#pragma once

// A diplomatic record from another player: the player and how the two stand now
// ("DiplomacyInfo", the level between the sender and the current player). A tap opens the
// diplomacy dialog for the sender, unless the sender has left the game. That dialog installs how
// it opens (SetPlayerOpener); without it a tap opens nothing.
//
// The cards named after the records they show ("BreakupCard", "WarCard", "AcceptAllianceCard",
// "RejectAllianceCard", "AcceptPeaceCard", "RejectPeaceCard") are this card with their record.

#include "app/cards/PlayerCard.h"

class DiplomacyRecord;
class EntityInfo;

class DiplomacyCard : public PlayerCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    using PlayerOpener = void (*)(Player* player);

    DiplomacyCard(Frame* parent, const Node* cardRecord, DiplomacyRecord& record);
    ~DiplomacyCard() override;

    void BindChildren() override;

    // The diplomacy action.
    void Activate() override;

    static void SetPlayerOpener(PlayerOpener opener);

protected:
    // Whether the sender is gone from the game (or was never known): its cards then do nothing.
    bool IsSenderGone() const;
    // The diplomacy dialog for the sender; nothing for a sender who is gone.
    void OpenDiplomacy();

private:
    EntityInfo* diplomacyInfo = nullptr;
};
