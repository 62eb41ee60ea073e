#pragma once

// The question to a person whose land the current player attacks: the land, the invader, the
// invader's field army against the land's garrison, and whether the battle is to be watched in the
// compact battle dialog. Accepting fights; the cancel button gives the land up without a battle
// and is enabled only when that is allowed: the land has no fortress and the owner holds a land
// next to it. Between two people the quick-battle choice is the attacker's: the defender sees it
// disabled and it is not stored. It lives in its form-cache slot; the world asks it through
// GameScreens::RunDefendDialog. One exists at a time.
//
// Required children (besides the common dialog's): "LandInfo" (a land panel), "InvaderInfo" (a
// player panel), "Campaign" and "Guard" (army panels) and "QuickCheck" (a check box).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"

class ArmyInfo;
class CheckBox;
class Land;
class LandInfo;
class PlayerInfo;

class DefendDialog : public CommonDialog, public CurrentInstance<DefendDialog>
{
public:
    explicit DefendDialog(const Node& node);
    ~DefendDialog() override;

    using CurrentInstance<DefendDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills the dialog for the attacked land (the current player attacks it) and runs it until it
    // closes: 1 to fight, 0 to give the land up. A land without an owner is always fought for.
    u8 Run(Land* target);
    // Closes the dialog with the answer 1; against a computer the check box goes into the owner's
    // option "QuickBattle".
    void Accept() override;

    Land* GetLand() const { return land; }
    u8 GetResult() const { return result; }

private:
    Land* land = nullptr;
    u8 result = 0;
    LandInfo* landInfo = nullptr;
    PlayerInfo* invaderInfo = nullptr;
    ArmyInfo* campaign = nullptr;
    ArmyInfo* guard = nullptr;
    CheckBox* quickCheck = nullptr;
};
