#pragma once

// The screens of a soak game nobody watches: they count turn starts and ends, tell the turn's
// watch when the player's start of turn is done (BeginTurn) and when its turn ends
// (DisableMapScreen), and note the lands attacked. Installed while they live.

#include "world/rules/GameScreens.h"

#include <string>
#include <vector>

class TurnWatch;

class SoakScreens : public GameScreens
{
public:
    SoakScreens() { GameScreens::Install(this); }

    void BeginTurn() override;
    void DisableMapScreen() override;
    void FlashCapture(Land* land, Player* newOwner) override;

    unsigned starts = 0;
    unsigned ends = 0;
    std::vector<std::string> attacks;
    // The watch of the turn being played, if any; it sets and clears this itself.
    TurnWatch* watch = nullptr;
};
