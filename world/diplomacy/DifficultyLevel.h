#pragma once

// A level of the world's "Difficulty" section: the starting treasury and armies of a player and
// the prices, chances and percentages of its actions. Computer players take the level "CPU".
// Each byte setting is the key's first value as an integer, kept to 8 bits.

#include "foundation/Types.h"
#include "foundation/text/String.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"

class Node;

class DifficultyLevel
{
public:
    explicit DifficultyLevel(const Node* node);

    DifficultyLevel(const DifficultyLevel&) = delete;
    DifficultyLevel& operator=(const DifficultyLevel&) = delete;

    const String& GetKey() const { return key; }
    const String& GetName() const { return name; }
    const Stock& GetStock() const { return stock; }
    const Army& GetCampaign() const { return campaign; }
    const Army& GetGuard() const { return guard; }
    const Stock& GetScoutCost() const { return scoutCost; }
    const Stock& GetRobberyCost() const { return robberyCost; }
    // Moves per turn; below 0 unlimited.
    i8 GetMoves() const { return moves; }
    u8 GetExtraPrice() const { return extraPrice; }
    u8 GetFreeResistance() const { return freeResistance; }
    u8 GetFreeJoin() const { return freeJoin; }
    u8 GetRevoltThreshold() const { return revoltThreshold; }
    u8 GetPenaltyRatio() const { return penaltyRatio; }
    u8 GetScoutChance() const { return scoutChance; }
    u8 GetRobberyChance() const { return robberyChance; }
    u8 GetRobberyGain() const { return robberyGain; }
    u8 GetRecruitCampaign() const { return recruitCampaign; }
    u8 GetRecruitGuard() const { return recruitGuard; }

private:
    String key;
    String name;
    Stock stock;
    Army campaign;
    Army guard;
    Stock scoutCost;
    Stock robberyCost;
    i8 moves = -1;
    u8 extraPrice = 10;
    u8 freeResistance = 50;
    u8 freeJoin = 50;
    u8 revoltThreshold = 10;
    u8 penaltyRatio = 50;
    u8 scoutChance = 80;
    u8 robberyChance = 80;
    u8 robberyGain = 50;
    u8 recruitCampaign = 15;
    u8 recruitGuard = 5;
};
