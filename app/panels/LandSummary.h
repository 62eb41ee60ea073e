#pragma once

// Everything the current player may know of a land at a glance, on the map screen: the land in
// brief (LandBrief), its owner ("Owner") and the owner's diplomacy level toward the current player
// ("Diplomacy"); how far it is and how many moves are left, as a move ("MoveInfo" with
// "MoveLabel") to an own land or an attack ("AttackInfo" with "AttackLabel") on another; the
// fortress's integrity ("FortressLabel"); the garrison, or the current player's scouting report of
// it ("Guard"); and, for an own land, whether it is secured against revolt or in danger of it
// ("SecuredLabel", "WarningLabel"). The children come from the library record "LandSummary".
//
// The labels' captions are templates: "MoveLabel" and "AttackLabel" of two numbers (distance and
// moves left; a land one move away takes the "Panels" texts "MoveOne" and "AttackOne" instead,
// where the tables have them), "FortressLabel" of the integrity in percent, "SecuredLabel" and
// "WarningLabel" of the guard level.
//
// Actions: "ShowWarning" and "ShowSecured" show the world's notices "RevoltWarning" and
// "RevoltSecured".

#include "app/panels/LandBrief.h"

class ArmyInfo;
class Player;
class PlayerInfo;

class LandSummary : public LandBrief
{
public:
    static constexpr const char* ClassNameText = "LandSummary";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    LandSummary(Frame* parent, const Node& node);

    Action* CreateAction(const char* actionName) override;

    // The brief, then what the current player knows of the land.
    void Refresh() override;

    void ShowWarning();
    void ShowSecured();

private:
    // Distance and moves as a move or an attack; nothing when either is negative.
    void RefreshMove(const Player* current, bool own);
    // The garrison of an own land, else the scouting report.
    void RefreshGuard(Player* current, bool own);
    // Secured or in danger of revolt, for an own land.
    void RefreshRevolt(const Player* current, bool own);

    PlayerInfo* owner = nullptr;
    EntityInfo* diplomacy = nullptr;
    Component* moveInfo = nullptr;
    Label* moveLabel = nullptr;
    Component* attackInfo = nullptr;
    Label* attackLabel = nullptr;
    Label* fortressLabel = nullptr;
    ArmyInfo* guard = nullptr;
    Label* securedLabel = nullptr;
    Label* warningLabel = nullptr;
};
