#pragma once

// What the world asks of the game's screens: message boxes, the turn dialog and the map view now,
// the map and battle screens as they come. Each operation goes to the current GameApplication or
// to the screen that serves it, and keeps the base's do-nothing answer while there is none.
// Installed by GameHooks.

#include "world/rules/GameScreens.h"

class GameScreensHost : public GameScreens
{
public:
    u8 RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode) override;
    // The turn dialog from the form cache, filled and run; nothing without its record.
    void ShowTurnInfo(Player* player, const char* text) override;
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
