#pragma once

// The game's controls over a small world of their own: the user-interface harness on a 240 x 320
// screen, the style kit with spin strips, the game's classes registered as the program registers
// them, a world with supplies and unit types, a test session with two players (Anna of the North
// at her turn, Carl of the South), and a host screen in the style "Controls".
//
// Spin strips, six frames of 4 rows, 8 pixels wide: normal red, first part pressed green, second
// part pressed blue, disabled yellow; "Kit.Spin" has the first part's mask on columns 0-3 and the
// second's on columns 5-7, so column 4 is black in both.

#include "tests/app/support/TwoPlayerWorld.h"
#include "tests/ui/controls/ControlFixture.h"

class ControlsFixture : public ControlFixture, public TwoPlayerWorld
{
protected:
    // Without records, the test loads the class records it needs itself.
    explicit ControlsFixture(bool withRecords = true);

    // The class records of the compound controls and the rows, in the test's small layout.
    static const char* const ControlRecords;

    // The RGB565 value of the strip colours.
    static u16 Red();
    static u16 Green();
    static u16 Blue();
    static u16 Yellow();
};
