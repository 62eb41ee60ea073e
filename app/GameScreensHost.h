#pragma once

// What the world asks of the game's screens: message boxes and the turn dialog now, the map and
// battle screens as they come. Each operation goes to the current GameApplication or to the
// screen that serves it, and keeps the base's do-nothing answer while there is none. Installed by
// GameHooks.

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
};
