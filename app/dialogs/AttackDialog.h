#pragma once

// The question before the current player attacks a land: the land and its owner, the player's field
// army against the land's defenders (the garrison of an own land, else what the player's scouts
// last reported of it, possibly nothing), and whether the battle is to be watched in the compact
// battle dialog (the player's option "QuickBattle"). Accepting stores that choice and attacks.
// It lives in its form-cache slot; the map screen's "Attack" action runs it (Run). One exists at a
// time.
//
// Required children (besides the common dialog's): "LandInfo" (a land panel), "OwnerInfo" (a
// player panel), "Campaign" and "Guard" (army panels) and "QuickCheck" (a check box).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class ArmyInfo;
class CheckBox;
class Land;
class LandInfo;
class PlayerInfo;

class AttackDialog : public CommonDialog, public CurrentInstance<AttackDialog>
{
public:
    explicit AttackDialog(const Node& node);
    ~AttackDialog() override;

    using CurrentInstance<AttackDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills the dialog for the land and the current player and runs it until it closes; nothing
    // without a current player or a land.
    void Run(Land* target);
    // Closes the dialog, stores the check box in the player's option, hides the map screen's
    // actions and attacks the land. The whole attack, its battle included, runs here.
    void Accept() override;

    Land* GetLand() const { return land; }

private:
    Land* land = nullptr;
    LandInfo* landInfo = nullptr;
    PlayerInfo* ownerInfo = nullptr;
    ArmyInfo* campaign = nullptr;
    ArmyInfo* guard = nullptr;
    CheckBox* quickCheck = nullptr;
};
