#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/text/String.h"
#include "media/filters/BlendFilter.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/LightFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/battle/support/FieldFixture.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/world/support/IconPalette.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/military/Army.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// Plays Strike's rolls on the generator: the casualties and wounds it must leave.
struct Volley
{
    int casualties;
    int wounds;
};
Volley Simulate(int chance, int blows, int defense, int strength, int soldiers, int wounds)
{
    int casualties = 0;
    for (int blow = 0; blow < blows && casualties < soldiers; blow++)
    {
        if (std::rand() % 100 >= chance)
            continue;
        if (std::rand() % 100 < defense)
            continue;
        if (++wounds >= strength)
        {
            wounds = 0;
            casualties++;
        }
    }
    return {casualties, wounds};
}
} // namespace

TEST(BattleUnitTest, JoinsAndLeavesTheBattlesList)
{
    FieldFixture fixture;
    Battle battle(new BattleSide, new BattleSide);
    auto* first = new BattleUnit(battle.GetInvaderSide(), fixture.Type("Knight"), 5);
    BattleUnit second(battle.GetDefenderSide(), fixture.Type("Knight"), 5);
    ASSERT_EQ(battle.GetUnits().Count(), 2);
    EXPECT_EQ(battle.GetUnits().At(0), first);
    EXPECT_EQ(first->GetPathBudget(), 500);
    EXPECT_FALSE(first->IsPlaced());
    EXPECT_TRUE(Battle::IsDefending(&second));
    EXPECT_FALSE(Battle::IsDefending(first));
    delete first;
    ASSERT_EQ(battle.GetUnits().Count(), 1);
    EXPECT_EQ(battle.GetUnits().At(0), &second);
}

// A unit takes a cell on the grid that nobody holds and that is free for it: a tower only for a
// type emplaced on towers, a court for everybody.
TEST(BattleUnitTest, OccupiesFreeCellsOnly)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3); Court (3, 2, 2, 2);", "", false);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    PieceObject* tower = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    PieceObject* court = land->GetFortress()->GetParts().At(1)->GetObjects().At(0);
    BattleUnit knight(nullptr, fixture.Type("Knight"), 5);
    BattleUnit sapper(nullptr, fixture.Type("Sapper"), 5);
    BattleUnit other(nullptr, fixture.Type("Knight"), 5);

    EXPECT_FALSE(knight.Occupy(-1, 0, 0));
    EXPECT_FALSE(knight.Occupy(0, map.GetSize(), 0));
    EXPECT_FALSE(knight.Occupy(tower->GetX(), tower->GetY(), 0));
    EXPECT_FALSE(knight.IsPlaced());
    EXPECT_EQ(knight.GetCell(), nullptr);
    EXPECT_EQ(knight.GetHeight(), 0);

    ASSERT_TRUE(sapper.Occupy(tower->GetX(), tower->GetY(), 5));
    EXPECT_TRUE(sapper.IsPlaced());
    EXPECT_EQ(sapper.GetX(), tower->GetX());
    EXPECT_EQ(sapper.GetY(), tower->GetY());
    EXPECT_EQ(sapper.GetFacing(), 5);
    EXPECT_EQ(sapper.GetCell(), map.GetCell(tower->GetX(), tower->GetY()));
    EXPECT_EQ(sapper.GetCell()->GetOccupant(), &sapper);
    EXPECT_EQ(sapper.GetHeight(), 3);

    ASSERT_TRUE(knight.Occupy(court->GetX(), court->GetY(), 4));
    EXPECT_FALSE(other.Occupy(court->GetX(), court->GetY(), 4));
}

// Each blow that lands past the type's Defense wounds; wounds that reach the Strength make a
// casualty (a Strength of 0 or 1: every wound), and wounds carry over between volleys. A volley
// stops once every soldier is a casualty.
TEST(BattleUnitTest, StrikesWoundAndKill)
{
    FieldFixture fixture;
    struct Case
    {
        const char* type;
        int defense, strength;
        u16 soldiers;
        u8 chance;
        u16 blows;
    };
    const Case cases[] = {
        {"Knight", 5, 4, 10, 70, 30},
        {"Knight", 5, 4, 2, 100, 60},
        {"Sapper", 0, 1, 3, 50, 40},
        {"Statue", 0, 1, 50, 100, 20},
    };
    for (const Case& c : cases)
    {
        BattleUnit unit(nullptr, fixture.Type(c.type), c.soldiers);
        std::srand(41);
        EXPECT_FALSE(unit.Strike(c.chance, c.blows));
        u16 afterFirst = unit.GetCasualties();
        EXPECT_FALSE(unit.Strike(c.chance, c.blows));
        int next = std::rand();
        std::srand(41);
        Volley first = Simulate(c.chance, c.blows, c.defense, c.strength, c.soldiers, 0);
        Volley second =
            Simulate(c.chance, c.blows, c.defense, c.strength, c.soldiers - first.casualties, first.wounds);
        EXPECT_EQ(afterFirst, first.casualties) << c.type;
        EXPECT_EQ(unit.GetCasualties(), first.casualties + second.casualties) << c.type;
        EXPECT_EQ(unit.GetWounds(), second.wounds) << c.type;
        EXPECT_LE(unit.GetCasualties(), c.soldiers) << c.type;
        EXPECT_EQ(next, std::rand()) << c.type;
    }
    // A unit without soldiers takes no blow.
    BattleUnit none(nullptr, fixture.Type("Knight"), 0);
    std::srand(42);
    EXPECT_TRUE(none.Strike(100, 10));
    int next = std::rand();
    std::srand(42);
    EXPECT_EQ(next, std::rand());
}

// Wounds reach a Strength of 0 at once: every wound is a casualty, as with 1.
TEST(BattleUnitTest, AStrengthOfZeroKillsWithEveryWound)
{
    FieldFixture fixture;
    BattleUnit horde(nullptr, fixture.Type("Horde"), 5);
    EXPECT_FALSE(horde.Strike(100, 3));
    EXPECT_EQ(horde.GetCasualties(), 3);
    EXPECT_EQ(horde.GetWounds(), 0);
    EXPECT_FALSE(horde.Strike(100, 9));
    EXPECT_EQ(horde.GetCasualties(), 5);
}

// Distances in tenths (5 per level between the two), reach 5 x (level + 2 x Range) with 10 taken
// as 14, and sight over the cells between.
TEST(BattleUnitTest, MeasuresDistanceRangeAndSight)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3); Court (3, 2, 3, 3);", "", false);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    PieceObject* tower = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    int tx = tower->GetX();
    int ty = tower->GetY();
    BattleUnit sapper(nullptr, fixture.Type("Sapper"), 5);
    BattleUnit archer(nullptr, fixture.Type("Archer"), 5);
    BattleUnit knight(nullptr, fixture.Type("Knight"), 5);
    BattleUnit near(nullptr, fixture.Type("Knight"), 5);
    ASSERT_TRUE(sapper.Occupy(tx, ty, 0));
    ASSERT_TRUE(archer.Occupy(tx - 2, ty, 0));
    ASSERT_TRUE(knight.Occupy(tx - 1, ty - 1, 0));
    ASSERT_TRUE(near.Occupy(tx - 2, ty - 2, 0));

    EXPECT_EQ(knight.DistanceTo(tx - 4, ty + 1), 38u);
    EXPECT_EQ(knight.GetDistance(&near), 14);
    // Three levels between the sapper on its tower and the knight: 14 + 15.
    EXPECT_EQ(knight.GetDistance(&sapper), 29);
    EXPECT_EQ(sapper.GetDistance(&knight), 29);
    // Range 1 on the ground reaches the diagonal neighbour; on the tower, 5 x (3 + 2) = 25.
    EXPECT_TRUE(knight.IsInRange(&near));
    EXPECT_FALSE(near.IsInRange(&archer));
    EXPECT_FALSE(sapper.IsInRange(&knight));
    // Range 6: 60.
    EXPECT_TRUE(archer.IsInRange(&sapper));
    // The tower stands between the archer and whatever is east of it.
    BattleUnit east(nullptr, fixture.Type("Knight"), 5);
    ASSERT_TRUE(east.Occupy(tx + 2, ty, 0));
    EXPECT_FALSE(archer.CanSee(&east));
    EXPECT_TRUE(archer.CanSee(&sapper));
    EXPECT_TRUE(knight.CanSee(&near));
}

// The chance that a whole volley misses: per soldier, what is left times the chance that its blow
// misses or is absorbed. No soldiers, or no chance at all, is a sure miss, answered at once.
TEST(BattleUnitTest, EstimatesTheMissChanceOfAVolley)
{
    FieldFixture fixture;
    struct Case
    {
        u16 soldiers;
        u8 value, defence;
        u32 miss;
    };
    const Case cases[] = {
        {0, 50, 0, 100},   {1, 50, 0, 50}, {2, 50, 0, 25},     {3, 50, 0, 12},     {1, 30, 40, 82},
        {2, 30, 40, 67},   {40, 30, 0, 0}, {1, 0, 0, 100},     {65535, 0, 0, 100}, {65535, 90, 100, 100},
        {65535, 50, 0, 0}, {1, 255, 0, 0}, {1, 100, 255, 100}, {1, 200, 50, 0},
    };
    for (const Case& c : cases)
    {
        BattleUnit unit(nullptr, fixture.Type("Knight"), c.soldiers);
        EXPECT_EQ(unit.EstimateMissChance(c.value, c.defence), c.miss)
            << c.soldiers << " soldiers, " << int(c.value) << " against " << int(c.defence);
        // Asked again, the same answer.
        EXPECT_EQ(unit.EstimateMissChance(c.value, c.defence), c.miss);
    }
}

// A unit draws its frame centred across its position and standing on the bottom of its cell,
// through its side's colour; a selected unit is lit as well. A unit without a frame draws nothing.
TEST(BattleUnitTest, DrawsItsFrameInItsSidesColour)
{
    IconPalette palette;
    FieldFixture fixture;
    GraphicsManager graphics;
    TestPlayer owner(nullptr, nullptr);
    owner.SetColor(Color(200, 40, 40));
    BattleMap map(fixture.OpenLand("Lawn"));
    Army army;
    BattleSide owned(army, 0, &owner);
    BattleSide free(army, 0, nullptr);
    auto* tinted = new BattleUnit(&owned, fixture.Type("Knight"), 5);
    owned.Enlist(tinted);
    auto* plain = new BattleUnit(&free, fixture.Type("Knight"), 5);
    free.Enlist(plain);
    auto* sapper = new BattleUnit(&free, fixture.Type("Sapper"), 5);
    free.Enlist(sapper);
    ASSERT_TRUE(tinted->Occupy(2, 1, 0));
    ASSERT_TRUE(plain->Occupy(5, 3, 0));
    ASSERT_TRUE(sapper->Occupy(1, 3, 0));
    ASSERT_EQ(sapper->GetPicture(), nullptr);
    const u16 raw = palette.ColourOf("Footmen.KnightN.Stand");
    ASSERT_NE(raw, 0);
    auto through = [raw](Filter* filter)
    {
        u16 pixel = raw;
        if (filter)
            filter->ApplyPixel(pixel);
        return pixel;
    };
    CompositeFilter litColour(owned.GetColourFilter(), GraphicsManager::Defaults().light);
    CompositeFilter lit(nullptr, GraphicsManager::Defaults().light);
    struct Case
    {
        BattleUnit* unit;
        u8 selected;
        u16 pixel;
    };
    const Case cases[] = {
        {tinted, 0, through(owned.GetColourFilter())},
        {tinted, 1, through(&litColour)},
        {plain, 0, raw},
        {plain, 1, through(&lit)},
    };
    EXPECT_NE(cases[0].pixel, raw);
    EXPECT_NE(cases[1].pixel, cases[0].pixel);
    // The world's cells, as the units take their positions from them.
    const FieldDrawing drawing = FieldDrawing::OfWorld(0, false);
    for (const Case& c : cases)
    {
        PixelCanvas canvas(320, 160);
        canvas.MakeCurrent();
        c.unit->SetSelected(c.selected);
        c.unit->Draw(drawing);
        sapper->Draw(drawing);
        EXPECT_EQ(canvas.Filter(), nullptr);
        // Cell (x, y) has its centre at (W x + W / 2, H y + H / 2); the frame is 4 x 4.
        const Point centre(i16(drawing.cellWidth * c.unit->GetX() + drawing.cellWidth / 2),
                           i16(drawing.cellHeight * c.unit->GetY() + drawing.cellHeight / 2));
        EXPECT_TRUE(c.unit->GetPosition().Equals(centre));
        const Rect frame(i16(centre.x - 2), i16(centre.y + drawing.cellHeight / 2 - 4), 4, 4);
        std::string wrong;
        for (i16 y = 0; y < 160 && wrong.empty(); ++y)
            for (i16 x = 0; x < 320 && wrong.empty(); ++x)
                if (canvas.At(x, y) != (frame.Contains(Point(x, y)) ? c.pixel : 0))
                    wrong = std::to_string(x) + "," + std::to_string(y);
        EXPECT_EQ(wrong, "") << c.unit->GetX() << (c.selected ? " selected" : "");
    }
}

// The unit's own line of the debug overlay.
TEST(BattleUnitTest, DescribesItsState)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Lawn"));
    BattleUnit knight(nullptr, fixture.Type("Knight"), 5);
    ASSERT_TRUE(knight.Occupy(3, 4, 0));
    String text;
    knight.DescribeState(text);
    EXPECT_EQ(std::string(text.CStr()),
              "Knight 5 at 03:04 patience " + std::to_string(knight.GetPatience()) + " budget 500");
}
