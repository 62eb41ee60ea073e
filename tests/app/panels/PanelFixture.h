#pragma once

// The information panels over a small world of their own (PanelWorld): the user-interface harness
// on a 240 x 320 screen, the style kit, the game's classes, the world and its two players, and a
// host screen in the style "Panels".

#include "tests/app/support/PanelWorld.h"
#include "tests/ui/controls/ControlFixture.h"

class PanelFixture : public ControlFixture
{
protected:
    PanelFixture();

    // A land of the world made from its record text ("Name { Nation(North); }").
    Land* MakeLand(const char* record) { return panels.MakeLand(record); }
    // The width of a row of items of the numbers, each after a 4-pixel icon: what the looks give.
    i16 RowWidth(std::initializer_list<const char*> numbers) const;
    i16 TextWidthOf(const char* text) const;
    i16 FontHeight() const;

    PanelWorld panels{ui, kit};
    World* world = panels.world.get();
    TestSession* session = panels.session.get();
    Player* anna = panels.anna;
    Player* carl = panels.carl;
    Font* font = panels.font;
};
