#pragma once

// A card from or about another player, the record's sender ("PlayerInfo" shows it). The base of
// the vanish and diplomacy cards; it takes no taps.

#include "app/cards/ReportCard.h"

class PlayerInfo;
class PlayerRecord;

class PlayerCard : public ReportCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    PlayerCard(Frame* parent, const Node* cardRecord, PlayerRecord& record);
    ~PlayerCard() override;

    void BindChildren() override;

    Player* GetPlayer() const { return player; }

private:
    Player* player = nullptr;
    PlayerInfo* playerInfo = nullptr;
};
