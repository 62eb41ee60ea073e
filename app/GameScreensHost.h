#pragma once

// What the world asks of the game's screens: message boxes, the turn dialog and the map view, the
// map screen's turn display, input, status line and panels, and the dialogs around a battle. Each
// operation goes to the current GameApplication or to the screen, view or dialog that serves it, and
// keeps the base's do-nothing answer while there is none. Installed by GameHooks: the hook's calls
// reach several owners that come and go apart (the form cache's dialogs, the message box, the map
// screen, its map view, the statistics dialog, the Application), so no one of them can be it.
//
// With a run log installed, every turn's start and end are noted, the start with the state of
// every player and land (TurnLog).

#include "world/rules/GameScreens.h"

class GameScreensHost : public GameScreens
{
public:
    u8 RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode) override;
    // The turn dialog from the form cache, filled and run; nothing without its record.
    void ShowTurnInfo(Player* player, const char* text) override;

    // The map screen's.
    void BeginTurn() override;
    void ShowCurrentPlayer() override;
    void EnableMapScreen() override;
    // A turn ended.
    void DisableMapScreen() override;
    void SetExitEnabled(bool enabled) override;
    void RefreshCampaignArmy() override;
    void RefreshLandInfo() override;
    void SetStatus(const char* text) override;
    void HideActions() override;
    void RefreshStock() override;

    // The defend dialog from the form cache, run for the land; without its record the land is
    // defended.
    u8 RunDefendDialog(Land* land) override;
    // The victory or the defeat dialog from the form cache, filled and run; nothing without its
    // record.
    void ShowBattleResult(bool victory, Land* land, const Army& attackerLosses,
                          const Army& defenderLosses) override;
    // After an attack's battle: the map screen's music starts again when it stayed open (the
    // battle ran unseen or in the battle dialog); otherwise the battle screen closes and the map
    // screen is shown and refreshed.
    void ReturnFromBattle() override;
    // Opens the statistics dialog the start-up made; nothing without one.
    void OpenSystemDialog() override;
    // The Application's pending paints drawn and shown now.
    void Update() override;

    // The current map view's: nothing while there is none. Repainting the whole view redraws its
    // surface (many lands changed hands); fitting it again reloads it while it is loaded (a hidden
    // screen loads its view when shown).
    void InvalidateLand(Land* land) override;
    void DrawLand(Land* land) override;
    void InvalidateMapView() override;
    void RefitMapView() override;
    void FlashCapture(Land* land, Player* newOwner) override;
    void ScrollToLand(Land* land) override;
    void SelectLand(Land* land) override;
};
