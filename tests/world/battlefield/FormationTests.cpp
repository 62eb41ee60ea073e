#include "foundation/datatree/Document.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "tests/world/support/MapFixture.h"
#include "world/battlefield/Formation.h"
#include "world/military/UnitType.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class FormationTest : public ::testing::Test
{
protected:
    HeapDataBlockRegistry registry;
};

std::string Cell(const Formation& formation, u16 slot, u8 cx, u8 cy, u8 mode, u8 size)
{
    u8 x = 0;
    u8 y = 0;
    formation.GetPosition(slot, cx, cy, mode, size, x, y);
    return std::to_string(x) + "," + std::to_string(y);
}
} // namespace

// Each child is one slot in order; values beyond a signed byte are held there, missing ones are 0.
TEST_F(FormationTest, ReadsItsSlotsInOrder)
{
    std::unique_ptr<Document> document(
        ParseDocument("Arrow { Slot (0, -2); Slot (-1); Tip; Far (300, -300); }"));
    Formation arrow(document->FirstChild());
    EXPECT_STREQ(arrow.GetName(), "Arrow");
    ASSERT_EQ(arrow.GetSlotCount(), 4);
    struct Case
    {
        u16 slot;
        int dx, dy;
    };
    for (const Case& c : {Case{0, 0, -2}, Case{1, -1, 0}, Case{2, 0, 0}, Case{3, 127, -128}, Case{4, 0, 0},
                          Case{900, 0, 0}})
    {
        i8 dx = 9;
        i8 dy = 9;
        arrow.GetOffset(c.slot, dx, dy);
        EXPECT_EQ(dx, c.dx) << "slot " << c.slot;
        EXPECT_EQ(dy, c.dy) << "slot " << c.slot;
    }
    Formation none(nullptr);
    EXPECT_EQ(none.GetSlotCount(), 0);
}

// The offsets are written facing north and turned by the mode: south (-dx, -dy), west (dy, -dx),
// east (-dy, dx). A cell off the grid is held to 0 or to the grid's side; a slot beyond the list
// is the centre.
TEST_F(FormationTest, TurnsItsSlotsByTheMode)
{
    std::unique_ptr<Document> document(ParseDocument("Hook { Slot (2, -1); Slot (-5, 0); }"));
    Formation hook(document->FirstChild());
    struct Case
    {
        u16 slot;
        u8 cx, cy, mode;
        const char* cell;
    };
    const Case cases[] = {
        {0, 10, 10, 0, "12,9"}, {0, 10, 10, 1, "8,11"}, {0, 10, 10, 2, "9,8"}, {0, 10, 10, 3, "11,12"},
        {1, 3, 3, 0, "0,3"},    {1, 18, 3, 1, "20,3"},  {1, 3, 3, 2, "3,8"},   {1, 3, 3, 3, "3,0"},
        {7, 5, 6, 2, "5,6"},    {0, 19, 0, 0, "20,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell(hook, c.slot, c.cx, c.cy, c.mode, 20), c.cell)
            << "slot " << c.slot << " around " << int(c.cx) << "," << int(c.cy) << " mode " << int(c.mode);
}

// The world reads "Formations" with the battle field; unit types find theirs by name, and a name
// the section lacks gives none. The map fixture brings its own block registry.
TEST(FormationWorldTest, UnitTypesFindTheirFormations)
{
    std::string battleField = FortressBattleField;
    battleField.replace(battleField.find("    Sceneries {"), 0,
                        "    Formations { Line { Slot (0, 0); Slot (1, 0); } Box { Slot (0, 0); } }\n");
    std::string rules = StandardWorld;
    rules.replace(rules.find("Shield (Plate); Weapon (Sword);"), 0, "Formation (Box); ");
    rules.replace(rules.find("Speed (4); Weapon (Bow);"), 0, "Formation (Square); ");
    MapFixture maps(false, rules, battleField);
    World& world = maps.world();
    ASSERT_EQ(world.GetFormations().Count(), 2);
    EXPECT_EQ(world.FindFormation("Line"), world.GetFormations().At(0));
    EXPECT_EQ(world.FindFormation("Square"), nullptr);
    EXPECT_EQ(world.FindFormation(nullptr), nullptr);
    EXPECT_EQ(world.FindUnitType("Knight")->GetFormation(), world.FindFormation("Box"));
    EXPECT_STREQ(world.FindUnitType("Archer")->GetFormationName(), "Square");
    EXPECT_EQ(world.FindUnitType("Archer")->GetFormation(), nullptr);
    EXPECT_EQ(world.FindUnitType("Elite")->GetFormation(), nullptr);
}
