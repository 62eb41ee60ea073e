#pragma once

// A battle for one of the player's lands (record "BattleCard"): the land and the player's
// casualties ("CasualtyInfo").

#include "app/cards/LandCard.h"

class ArmyInfo;
class BattleRecord;

class BattleCard : public LandCard
{
public:
    static constexpr const char* RecordName = "BattleCard";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    BattleCard(Frame* parent, BattleRecord& record);
    ~BattleCard() override;

    void BindChildren() override;

private:
    BattleRecord& battle;
    ArmyInfo* casualtyInfo = nullptr;
};
