#pragma once

// The information panels over a small world of their own: the user-interface harness on a
// 240 x 320 screen, the style kit (the block font, whose glyphs are 3 x 5 bars, and 4 x 4 icons in
// plain colours), the game's classes registered as the program registers them, a world whose
// supplies, unit types, nations and markers carry the kit's icons, a test session with two players
// (Anna of the North at her turn, Carl of the South), and a host screen in the style "Panels".
//
// Icons: supplies and unit types red, nations and flags green, the world's markers blue, the
// history icon yellow; each is 4 x 4 pixels.

#include "app/GameResources.h"
#include "tests/ui/controls/ControlFixture.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/map/Land.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <memory>

class PanelFixture : public ControlFixture
{
protected:
    PanelFixture();
    ~PanelFixture() override;

    // The style "Panels": the five info looks with icon space 2, horizontal space 3 and vertical
    // space 8, the army look with the history icon; "Plain" a label look.
    static const char* const PanelStyle;

    // A land of the world made from its record text ("Name { Nation(North); }").
    Land* MakeLand(const char* record);
    // The width of a row of items of the numbers, each after a 4-pixel icon: what the looks give.
    i16 RowWidth(std::initializer_list<const char*> numbers) const;
    i16 TextWidthOf(const char* text) const;
    i16 FontHeight() const;

    GameResources resources;
    std::unique_ptr<WorldInfo> info;
    std::unique_ptr<World> world;
    std::unique_ptr<TestSession> session;
    ObjectList<Land> lands;
    Player* anna = nullptr;
    Player* carl = nullptr;
    Font* font = nullptr;
};
