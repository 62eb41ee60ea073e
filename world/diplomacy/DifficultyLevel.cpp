#include "world/diplomacy/DifficultyLevel.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"

DifficultyLevel::DifficultyLevel(const Node* node)
{
    if (!node)
        return;
    key.Assign(node->GetName());
    name.Assign(ChildText(node, "Name"));
    stock.ReadNode(node->FindChild("Stock"));
    campaign.ReadNode(node->FindChild("Campaign"));
    guard.ReadNode(node->FindChild("Guard"));
    scoutCost.ReadNode(node->FindChild("ScoutCost"));
    robberyCost.ReadNode(node->FindChild("RobberyCost"));
    moves = i8(ChildInteger(node, "Moves", -1));
    extraPrice = u8(ChildInteger(node, "ExtraPrice", 10));
    freeResistance = u8(ChildInteger(node, "FreeResistance", 50));
    freeJoin = u8(ChildInteger(node, "FreeJoin", 50));
    revoltThreshold = u8(ChildInteger(node, "RevoltThreshold", 10));
    penaltyRatio = u8(ChildInteger(node, "PenaltyRatio", 50));
    scoutChance = u8(ChildInteger(node, "ScoutChance", 80));
    robberyChance = u8(ChildInteger(node, "RobberyChance", 80));
    robberyGain = u8(ChildInteger(node, "RobberyGain", 50));
    recruitCampaign = u8(ChildInteger(node, "RecruitCampaign", 15));
    recruitGuard = u8(ChildInteger(node, "RecruitGuard", 5));
}
