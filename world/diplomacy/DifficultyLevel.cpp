/*
 * Fills a difficulty level from its node through a child index. The node's name becomes the key,
 * the stocks and armies are read from their children, and each byte setting comes from its key or
 * its default.
 */
#include "world/diplomacy/DifficultyLevel.h"

#include "foundation/datatree/Node.h"
#include "world/rules/ChildIndex.h"
#include "world/rules/NodeValues.h"

DifficultyLevel::DifficultyLevel(const Node* node)
{
    // A null node leaves every member at the default given in the header.
    if (!node)
        return;
    // Sixteen keys, several of them often left out: the children are gathered once.
    ChildIndex keys(node);
    key.Assign(node->GetName());
    name.Assign(keys.Text("Name"));
    stock.ReadNode(keys.Find("Stock"));
    campaign.ReadNode(keys.Find("Campaign"));
    guard.ReadNode(keys.Find("Guard"));
    scoutCost.ReadNode(keys.Find("ScoutCost"));
    robberyCost.ReadNode(keys.Find("RobberyCost"));
    // These defaults match the header's, so a missing key gives the same value as a null node.
    moves = i8(keys.Integer("Moves", -1));
    extraPrice = u8(keys.Integer("ExtraPrice", 10));
    freeResistance = u8(keys.Integer("FreeResistance", 50));
    freeJoin = u8(keys.Integer("FreeJoin", 50));
    revoltThreshold = u8(keys.Integer("RevoltThreshold", 10));
    penaltyRatio = u8(keys.Integer("PenaltyRatio", 50));
    scoutChance = u8(keys.Integer("ScoutChance", 80));
    robberyChance = u8(keys.Integer("RobberyChance", 80));
    robberyGain = u8(keys.Integer("RobberyGain", 50));
    recruitCampaign = u8(keys.Integer("RecruitCampaign", 15));
    recruitGuard = u8(keys.Integer("RecruitGuard", 5));
}
