#pragma once

// A small world for the information panels, over the user interface's harness and style kit: the
// game's classes registered as the program registers them, the kit's icons (the block font, whose
// glyphs are 3 x 5 bars, and 4 x 4 icons in plain colours), a style of the panels' looks, a world
// whose supplies, unit types, nations and markers carry those icons, and a test session with two
// players (Anna of the North at her turn, Carl of the South). No test framework: the panels' tests
// and the fuzz target share it.
//
// Icons: supplies and unit types red, nations and flags green, the world's markers blue, the
// history icon yellow; each is 4 x 4 pixels.

#include "tests/app/support/TwoPlayerWorld.h"

class Font;
class StyleKit;
class UiHarness;

class PanelWorld : public TwoPlayerWorld
{
public:
    // The style "Panels" with the five info looks, icon space 2, horizontal space 3 and vertical
    // space 8, the army look with the history icon; "Plain" a label look.
    static const char* const PanelStyle;

    // The classes, the icons, the style (a record text naming a style; the panels' by default),
    // the world and the session.
    PanelWorld(UiHarness& ui, StyleKit& kit, const char* styleText = PanelStyle);

    // Whether the game's classes were registered.
    bool registered = false;
    Font* font = nullptr;
};
