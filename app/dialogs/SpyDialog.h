#pragma once

// What the robbery and scouting dialogs share: the selected land and its owner, the player's spy
// skill, the chance of success and the price of one attempt, shown at every showing; acceptance
// is enabled only while the treasury pays the price and the attempt may be made at all (Allowed).
// The derived dialog names the chance and the price and does the attempt (Accept).
//
// Required children: "LandInfo" (a land panel), "OwnerInfo" (a player panel), "SkillLabel" (a
// label), "PercentLabel" (a label filled with one number, "%d") and "CostInfo" (a supplies panel).

#include "app/dialogs/CommonDialog.h"

class Label;
class Land;
class LandInfo;
class Player;
class PlayerInfo;
class Stock;
class SuppliesInfo;

class SpyDialog : public CommonDialog
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void OnShow() override;

    // The price of an attempt for the player; none without a difficulty level.
    virtual const Stock* Price(const Player& player) const = 0;
    // Whether the player may pay for an attempt on the land and make it.
    bool MayTry(const Player& player, const Land& land) const;

protected:
    explicit SpyDialog(const Node& node);

    virtual u8 Chance(const Player& player, const Land& land) const = 0;
    // Whether the land may be tried at all; every land here.
    virtual bool Allowed(const Player&, const Land&) const { return true; }

    // The player and land of an attempt; false (and nothing changes) when there is none to make:
    // no player or land, the turn over, or the price not paid for.
    bool Attempt(Player*& player, Land*& land) const;

private:
    LandInfo* landInfo = nullptr;
    PlayerInfo* ownerInfo = nullptr;
    Label* skillLabel = nullptr;
    Label* percentLabel = nullptr;
    SuppliesInfo* costInfo = nullptr;
};
