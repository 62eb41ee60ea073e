#pragma once

// The losses of both sides after a battle a person took part in: the attacker and the land's owner
// with what each lost. It only closes (the cancel button, which answers Enter; the accept button is
// hidden). Filling it stops the music. Its two registered forms, VictoryDialog and DefeatDialog,
// differ only in their records; GameScreens::ShowBattleResult opens the one the world chose.
//
// Required children (besides the common dialog's): "Invader" and "Defender" (player panels),
// "Campaign" and "Guard" (army panels, showing the attacker's and the defender's losses).

#include "app/dialogs/CommonDialog.h"
#include "world/military/Army.h"

class ArmyInfo;
class Land;
class PlayerInfo;

class BattleResultDialog : public CommonDialog
{
public:
    explicit BattleResultDialog(const Node& node);
    ~BattleResultDialog() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    // Keeps copies of both losses, shows the current player (the attacker) and the land's owner
    // with them, stops the music and runs the dialog until it closes.
    void Fill(Land* land, const Army& invaderLosses, const Army& defenderLosses);

    const Army& GetInvaderLosses() const { return invaderLosses; }
    const Army& GetDefenderLosses() const { return defenderLosses; }

private:
    PlayerInfo* invader = nullptr;
    PlayerInfo* defender = nullptr;
    ArmyInfo* campaign = nullptr;
    ArmyInfo* guard = nullptr;
    Army invaderLosses{Army::Unmade{}};
    Army defenderLosses{Army::Unmade{}};
};
