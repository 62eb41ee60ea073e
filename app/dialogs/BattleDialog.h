#pragma once

// The compact way to watch a battle: the land, both sides' characters, players, combat skills and
// armies, and the buttons that start, pause and resume the battle, switch to the battle screen and
// retreat. It is not modal: opening it returns at once and whoever runs the battle runs the
// application's loop. It lives in its form-cache slot; the attack opens it for a battle watched
// "quick" (BattleHost::RunBattle) and the battle screen's "QuickBattle" action switches to it.
// One exists at a time. A side without a player (a free land's defenders) shows the world's
// picture "FreeFlag" in place of a portrait.
//
// Closing it asks to retreat while the battle has not ended (CanClose): the retreat button closes
// it, and a press beside it is swallowed, so that a tap beside the dialog never asks. The battle
// is the current one (Battle::Current); without one every operation does nothing.
//
// Actions: "StartBattle", "TogglePause", "ShowBattle" (besides the common dialog's).
//
// Required children (besides the common dialog's): "LandInfo" (a land panel), "InvaderPicture" and
// "DefenderPicture" (images), "InvaderInfo" and "DefenderInfo" (player panels), "InvaderSkill" and
// "DefenderSkill" (labels), "CampaignInfo" and "GuardInfo" (army panels), "RetreatButton",
// "StartButton", "PauseButton" and "ResumeButton".

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class ArmyInfo;
class Image;
class Label;
class LandInfo;
class PlayerInfo;

class BattleDialog : public CommonDialog, public CurrentInstance<BattleDialog>
{
public:
    explicit BattleDialog(const Node& node);
    ~BattleDialog() override;

    using CurrentInstance<BattleDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills both sides from the current battle, enables the retreat button by the retreat rule,
    // shows the buttons of the battle's state and sets the battle's speed to the dialog's.
    void OnShow() override;
    // True once the battle has ended (or without one); otherwise asks to retreat.
    bool CanClose() override;
    // Swallows the press.
    bool StylusOutside(StylusEvent& event) override;

    // Running: the pause button; paused before the start: the start button; paused after it: the
    // resume button.
    void UpdateButtons();
    void StartBattle();
    void TogglePause();
    // Hides the dialog and shows the battle on the battle screen; the battle goes on there.
    void ShowBattle();
    // The two armies again (casualties fell).
    void RefreshArmies();

private:
    LandInfo* landInfo = nullptr;
    Image* invaderPicture = nullptr;
    Image* defenderPicture = nullptr;
    PlayerInfo* invaderInfo = nullptr;
    PlayerInfo* defenderInfo = nullptr;
    Label* invaderSkill = nullptr;
    Label* defenderSkill = nullptr;
    ArmyInfo* campaignInfo = nullptr;
    ArmyInfo* guardInfo = nullptr;
    Component* retreatButton = nullptr;
    Component* startButton = nullptr;
    Component* pauseButton = nullptr;
    Component* resumeButton = nullptr;
};
