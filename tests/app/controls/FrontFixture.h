#pragma once

// The front end's controls on the user-interface harness (ControlFixture) with the game's classes
// registered: the shared records of the menus, rollouts, number controls, cards and credits lines
// in small sizes (FrontRecords, which the tests over a world load too), with plain frames for the
// rollouts' buttons.
//
// Sizes: a page has a header and a footer 10 high around its scroll frame (300 high on the 240 x 320
// screen); a rollout's caption bar is 20 high; a card is 40 high; a number control's buttons are
// labels 20 wide, which fire when pressed.

#include "tests/ui/controls/ControlFixture.h"

// The shared records of the front end's controls, as the fixture loads them.
extern const char* const FrontRecords;

class FrontFixture : public ControlFixture
{
protected:
    FrontFixture();
};
