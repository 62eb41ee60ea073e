#pragma once

// A person's turn in a game the harness runs, for the fuzz targets that play one after a start-up
// of fuzzed data: the turn button, "Yes" when the game asks before it ends the turn, then the
// computers' turns until the map screen is the person's again. A step whose target is not there
// (no game, no question) is skipped; a window left open closes after the harness's grace.

#include "tests/app/support/GameHarness.h"

#include <string>

inline void PlayTurn(GameHarness& game)
{
    std::string error;
    (void)game.Play("0 tap @MapScreen.SideBar.TurnButton\n", error);
    (void)game.Play("+300 tap @MessageBox.ButtonsFrame.YesButton\n", error);
    (void)game.Play("+20000 wait @MapScreen 1000\n", error);
}
