#include "app/views/BattleViewLayout.h"
#include "app/views/BattleViewOrders.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/MoveScript.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "battle/units/EliteUnit.h"
#include "tests/battle/support/FieldFixture.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/military/Army.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The open lawn laid out at the world's cells; the human defends with an elite and a knight.
class BattleViewOrdersTest : public ::testing::Test
{
protected:
    BattleViewOrdersTest() : drawing(FieldDrawing::OfWorld(0, false)), map(fixture.OpenLand("Lawn"))
    {
        EXPECT_TRUE(layout.Reset(map.GetSize(), drawing.cellWidth, drawing.cellHeight, drawing.levelHeight));
        layout.LayoutField();
    }

    // A point just inside the view cell.
    Point Inside(u8 viewX, u8 viewY) const
    {
        return Point(i16(layout.GetLeft() + viewX * drawing.cellWidth + 1),
                     i16(layout.GetTop() + viewY * drawing.cellHeight + 1));
    }

    // Where the elite's orders send it: "move x,y", "attack", or "none".
    static std::string Order(EliteUnit* elite, BattleUnit* enemy)
    {
        if (auto* move = dynamic_cast<MoveScript*>(elite->GetScript()))
            return "move " + std::to_string(move->GetTargetX()) + "," + std::to_string(move->GetTargetY());
        if (elite->GetScript() && elite->GetTarget() == enemy)
            return "attack";
        return "none";
    }

    FieldFixture fixture;
    FieldDrawing drawing;
    BattleMap map;
    BattleViewLayout layout;
};
} // namespace

// Without the overlay a tap flashes its cell and orders the elite: an enemy there is attacked, a
// friend's cell or an empty one is moved to; a tap less than a cell outside the field counts for
// the first column or row, a farther one is not taken; the view's rotation is undone.
TEST_F(BattleViewOrdersTest, TapsOrderTheElite)
{
    Army army;
    army.FindByName("Elite")->SetCount(3);
    auto* human = new BattleSide(army, 0, nullptr);
    Battle battle(new BattleSide, human);
    EliteUnit* elite = human->GetElite();
    ASSERT_NE(elite, nullptr);
    ASSERT_EQ(battle.GetPlayerSide(), human);
    auto* friendly = new BattleUnit(human, fixture.Type("Knight"), 2);
    human->Enlist(friendly);
    auto* enemy = new BattleUnit(battle.GetInvaderSide(), fixture.Type("Knight"), 2);
    battle.GetInvaderSide()->Enlist(enemy);
    ASSERT_TRUE(elite->Occupy(2, 2, 0));
    ASSERT_TRUE(friendly->Occupy(4, 4, 0));
    ASSERT_TRUE(enemy->Occupy(6, 6, 0));

    struct Case
    {
        u32 rotation;
        Point at;
        bool taken;
        const char* order;
    };
    const Case cases[] = {
        {0, Inside(6, 6), true, "attack"},
        {0, Inside(4, 4), true, "move 4,4"},
        {0, Inside(8, 3), true, "move 8,3"},
        {0, Point(i16(layout.GetLeft() - 1), i16(layout.GetTop() - 1)), true, "move 0,0"},
        {0, Point(i16(layout.GetLeft() - drawing.cellWidth - 1), layout.GetTop()), false, "move 0,0"},
        {0, Inside(12, 0), false, "move 0,0"},
        {1, Inside(0, 0), true, "move 11,0"},
    };
    for (const Case& c : cases)
    {
        layout.SetRotation(c.rotation);
        EXPECT_EQ(BattleViewOrders::Tap(layout, c.at, false), c.taken) << c.order;
        EXPECT_EQ(Order(elite, enemy), c.order) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(enemy->IsSelected(), 0);
    EXPECT_EQ(map.GetCell(6, 6)->GetFlash(), 3);
    EXPECT_EQ(map.GetCell(8, 3)->GetFlash(), 3);
    EXPECT_EQ(map.GetCell(11, 0)->GetFlash(), 3);
}

// With the overlay on, a tap on a unit selects it or lets it go and orders nothing; a tap on an
// empty cell is not taken. Without an elite a tap is taken only with the overlay on.
TEST_F(BattleViewOrdersTest, TheOverlaySelectsUnits)
{
    {
        Army army;
        army.FindByName("Elite")->SetCount(3);
        auto* human = new BattleSide(army, 0, nullptr);
        Battle battle(new BattleSide, human);
        EliteUnit* elite = human->GetElite();
        auto* enemy = new BattleUnit(battle.GetInvaderSide(), fixture.Type("Knight"), 2);
        battle.GetInvaderSide()->Enlist(enemy);
        ASSERT_TRUE(elite->Occupy(2, 2, 0));
        ASSERT_TRUE(enemy->Occupy(6, 6, 0));
        EXPECT_TRUE(BattleViewOrders::Tap(layout, Inside(6, 6), true));
        EXPECT_EQ(enemy->IsSelected(), 1);
        EXPECT_TRUE(BattleViewOrders::Tap(layout, Inside(2, 2), true));
        EXPECT_EQ(elite->IsSelected(), 1);
        EXPECT_TRUE(BattleViewOrders::Tap(layout, Inside(6, 6), true));
        EXPECT_EQ(enemy->IsSelected(), 0);
        EXPECT_FALSE(BattleViewOrders::Tap(layout, Inside(7, 7), true));
        EXPECT_EQ(elite->GetScript(), nullptr);
        EXPECT_EQ(map.GetCell(6, 6)->GetFlash(), 0);
    }
    Battle battle(new BattleSide, new BattleSide);
    auto* knight = new BattleUnit(battle.GetDefenderSide(), fixture.Type("Knight"), 2);
    battle.GetDefenderSide()->Enlist(knight);
    ASSERT_TRUE(knight->Occupy(5, 5, 0));
    EXPECT_FALSE(BattleViewOrders::Tap(layout, Inside(5, 5), false));
    EXPECT_EQ(map.GetCell(5, 5)->GetFlash(), 0);
    EXPECT_TRUE(BattleViewOrders::Tap(layout, Inside(5, 5), true));
    EXPECT_EQ(knight->IsSelected(), 1);
}
