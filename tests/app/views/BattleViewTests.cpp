// The battle view on a screen of the view fixture, over the field of the Vale's free land Birch
// (20 x 20 cells of 36 x 36 pixels, levels 6 high) with Anna's elite invading it: the picture built
// at rotation 0, turns that keep the middle cell in the middle, taps at the field's margins,
// following the battle and the app's battle host.

#include "app/GameBattleHost.h"
#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/EliteUnit.h"
#include "tests/app/support/ViewFixture.h"
#include "ui/events/StylusEvent.h"
#include "ui/timers/Timer.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class BattleViewTest : public ::testing::Test
{
protected:
    BattleViewTest()
    {
        fixture.settings.SetBoolean("ShowScrollAreas", false);
        fixture.anna->GetCampaign().Set(1, 1);
        map = std::make_unique<BattleMap>(fixture.birch);
        battle = std::make_unique<Battle>(fixture.anna);
        if (fixture.ShowScreen("    View : BattleView;\n"))
            view = dynamic_cast<BattleView*>(fixture.screen->FindChild("View"));
        if (!view)
            return;
        view->ReadSettings();
        view->Load();
        fixture.screen->AdjustScrollBars(*view);
        fixture.ui.Update();
    }

    ~BattleViewTest() override
    {
        battle.reset();
        map.reset();
    }

    // The field cell shown in the middle of the view.
    std::string Middle() const
    {
        const Point middle(i16(view->ScrollOrigin().x + view->Width() / 2),
                           i16(view->ScrollOrigin().y + view->Height() / 2));
        u8 x = 0;
        u8 y = 0;
        if (!view->FieldLayout().CellAt(middle, x, y))
            return "none";
        return std::to_string(x) + "," + std::to_string(y);
    }

    // The cells that flash.
    int Flashing() const
    {
        int count = 0;
        for (u8 y = 0; y < map->GetSize(); ++y)
            for (u8 x = 0; x < map->GetSize(); ++x)
                count += map->GetCell(x, y)->GetFlash() > 0 ? 1 : 0;
        return count;
    }

    void StopFlashes()
    {
        for (u8 y = 0; y < map->GetSize(); ++y)
            for (u8 x = 0; x < map->GetSize(); ++x)
                map->GetCell(x, y)->SetFlash(0);
    }

    // A press at the picture point (the view shows the picture from its scroll origin).
    bool PressAt(i32 x, i32 y)
    {
        const Point corner = view->Origin().Plus(view->GetForm()->TopLeft());
        const Point screen(i16(x - view->ScrollOrigin().x + corner.x),
                           i16(y - view->ScrollOrigin().y + corner.y));
        StylusEvent event(screen);
        return view->StylusDown(event);
    }

    ViewFixture fixture;
    std::unique_ptr<BattleMap> map;
    std::unique_ptr<Battle> battle;
    BattleView* view = nullptr;
};
} // namespace

// Loading builds the picture of the field with its margins at rotation 0 and one row region per
// row; unloading lets both go, and the next load starts at rotation 0 again.
TEST_F(BattleViewTest, ThePictureIsTheFieldWithItsMarginsAtRotationZero)
{
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(BattleView::Current(), view);
    const World* world = World::Current();
    const i16 w = world->GetCellWidth();
    const i16 h = world->GetCellHeight();
    const u8 n = map->GetSize();
    EXPECT_EQ(view->PictureWidth(), n * w + 2 * w);
    EXPECT_EQ(view->PictureHeight(), n * h + 3 * h);
    EXPECT_EQ(view->LeftMargin(), w);
    EXPECT_EQ(view->TopMargin(), 2 * h);
    EXPECT_EQ(view->GetRotation(), 0u);
    EXPECT_NE(view->FieldLayout().GetRowRegion(u8(n - 1)), nullptr);
    EXPECT_TRUE(view->IsDrawn());
    EXPECT_FALSE(view->IsFollowing());

    view->SetRotation(3);
    EXPECT_EQ(view->GetRotation(), 3u);
    view->Unload();
    EXPECT_EQ(view->FieldLayout().GetRowRegion(0), nullptr);
    EXPECT_FALSE(view->IsPictureLoaded());
    view->Load();
    EXPECT_EQ(view->GetRotation(), 0u);
    EXPECT_EQ(view->PictureWidth(), n * w + 2 * w);
}

// Every turn keeps the cell in the middle of the view where it was; four left turns bring back the
// scroll position, three left turns end where one right turn does, and half a turn twice is none.
TEST_F(BattleViewTest, TurnsKeepTheMiddleCellInTheMiddle)
{
    ASSERT_NE(view, nullptr);
    view->SetScrollBars(200, 300);
    const std::string middle = Middle();
    ASSERT_NE(middle, "none");
    // The first turn puts the middle cell's centre in the middle; from then on the turns go round.
    Point start;
    for (u32 turn = 1; turn <= 8; ++turn)
    {
        view->SetRotation((view->GetRotation() + 1) % 4);
        EXPECT_EQ(Middle(), middle) << "turn " << turn;
        if (turn == 4)
            start = view->ScrollOrigin();
    }
    EXPECT_EQ(view->GetRotation(), 0u);
    EXPECT_TRUE(view->ScrollOrigin().Equals(start));

    for (int i = 0; i < 3; ++i)
        view->SetRotation((view->GetRotation() + 1) % 4);
    const Point threeLeft = view->ScrollOrigin();
    const u32 rotation = view->GetRotation();
    view->SetRotation((view->GetRotation() + 1) % 4);
    view->SetRotation((view->GetRotation() + 3) % 4);
    EXPECT_EQ(view->GetRotation(), rotation);
    EXPECT_TRUE(view->ScrollOrigin().Equals(threeLeft));
    view->SetRotation(0);
    const Point plain = view->ScrollOrigin();
    view->SetRotation(2);
    view->SetRotation(0);
    EXPECT_TRUE(view->ScrollOrigin().Equals(plain));
    EXPECT_FALSE(view->IsFollowing()) << "a turn is not the player's scroll";
}

// A tap less than a cell left of or above the field counts for column or row 0 (the division
// truncates toward zero); farther out, or beyond the last row or column, it is not taken. A taken
// tap flashes the cell and orders the elite there.
TEST_F(BattleViewTest, TapsAtTheMarginsCountForTheFirstColumnAndRow)
{
    ASSERT_NE(view, nullptr);
    EliteUnit* elite = battle->GetPlayerSide()->GetElite();
    ASSERT_NE(elite, nullptr);
    const i16 w = view->FieldLayout().GetCellWidth();
    const i16 h = view->FieldLayout().GetCellHeight();
    const i16 left = view->LeftMargin();
    const i16 top = view->TopMargin();
    const u8 n = map->GetSize();
    struct Case
    {
        i32 x;
        i32 y;
        bool taken;
        u8 cellX;
        u8 cellY;
    };
    const Case cases[] = {
        {left - w + 1, top + 3 * h + 2, true, 0, 3},
        {left + 2 * w + 1, top - h + 1, true, 2, 0},
        {left - w + 1, top - h + 1, true, 0, 0},
        {left - w - 1, top + h, false, 0, 0},
        {left + w, top - h - 1, false, 0, 0},
        {left + n * w, top + h, false, 0, 0},
        {left + w, top + n * h, false, 0, 0},
        {left + n * w - 1, top + n * h - 1, true, u8(n - 1), u8(n - 1)},
    };
    for (const Case& c : cases)
    {
        view->SetScrollBars(i16(c.x - view->Width() / 2), i16(c.y - view->Height() / 2));
        StopFlashes();
        EXPECT_EQ(PressAt(c.x, c.y), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(Flashing(), c.taken ? 1 : 0) << c.x << "," << c.y;
        if (c.taken)
        {
            EXPECT_GT(map->GetCell(c.cellX, c.cellY)->GetFlash(), 0) << c.x << "," << c.y;
        }
    }
    EXPECT_EQ(elite->GetCommandTimer(), EliteUnit::CommandPause) << "ordered";

    // Turned, the tap finds the field cell that shows there.
    view->SetRotation(1);
    view->SetScrollBars(0, 0);
    StopFlashes();
    EXPECT_TRUE(PressAt(left + 1, top + 1));
    EXPECT_GT(map->GetCell(u8(n - 1), 0)->GetFlash(), 0);
}

// The view follows the battle a fifth of the way per step while following is on; the player's
// scroll stops it for the follow timer's 3000 ms, after which it follows again.
TEST_F(BattleViewTest, FollowingPausesForThreeSecondsAfterThePlayersScroll)
{
    ASSERT_NE(view, nullptr);
    view->SetScrollBars(0, 0);
    const Point target(400, 500);
    view->ScrollToward(target);
    EXPECT_TRUE(view->ScrollOrigin().Equals(Point(0, 0))) << "not following yet";
    view->ResumeFollow();
    const Point middle(i16(view->Width() / 2), i16(view->Height() / 2));
    view->ScrollToward(target);
    const Point step = BattleViewLayout::StepToward(middle, target);
    EXPECT_EQ(view->ScrollOrigin().x, step.x - view->Width() / 2);
    EXPECT_EQ(view->ScrollOrigin().y, step.y - view->Height() / 2);
    EXPECT_TRUE(view->IsFollowing()) << "the view's own step is no scroll of the player's";

    fixture.ui.system.Wait(2000);
    fixture.Run();
    view->SetScrollBars(10, 10);
    EXPECT_FALSE(view->IsFollowing());
    const Point held = view->ScrollOrigin();
    view->ScrollToward(target);
    EXPECT_TRUE(view->ScrollOrigin().Equals(held));
    fixture.ui.system.Wait(2900);
    fixture.Run();
    EXPECT_FALSE(view->IsFollowing()) << "the timer started again with the scroll";
    fixture.ui.system.Wait(200);
    fixture.Run();
    EXPECT_TRUE(view->IsFollowing());
    view->ScrollToward(target);
    EXPECT_FALSE(view->ScrollOrigin().Equals(held));
}

// The battle reaches the view through the app's battle host: positions with the margins, the
// rotation, cells redrawn, the shake's scroll, the overlay's switches. Without a loaded view the
// host answers none.
TEST_F(BattleViewTest, TheBattleHostServesTheView)
{
    ASSERT_NE(view, nullptr);
    GameBattleHost host;
    EXPECT_TRUE(host.HasView());
    view->SetRotation(1);
    EXPECT_EQ(host.GetRotation(), 1u);
    const Point at = view->FieldToScreen(2, 3, 1);
    EXPECT_TRUE(host.FieldToScreen(2, 3, 1).Equals(
        Point(i16(at.x + view->LeftMargin()), i16(at.y + view->TopMargin()))));
    EXPECT_EQ(host.GetPictureSize().width, view->PictureWidth());
    host.SetScrollPosition(30, 40);
    EXPECT_TRUE(host.GetScrollPosition().Equals(Point(30, 40)));
    host.SetDebugOverlay(1);
    host.SetGrid(1);
    EXPECT_TRUE(view->IsDebug());
    EXPECT_TRUE(view->HasGrid());
    fixture.ui.Update();
    EXPECT_GT(view->LastPaints(), 0u) << "the elite stands on the field";

    view->Unload();
    EXPECT_FALSE(host.HasView());
    EXPECT_EQ(host.GetRotation(), 0u);
    EXPECT_TRUE(host.FieldToScreen(2, 3, 1).Equals(Point()));
    host.RedrawCell(2, 3);
    host.LayoutField();
}

// A scroll that moves the view's pixels on its form paints what the move uncovered and the scroll
// areas' marks where they were and where they are: the screen then shows what a whole repaint
// draws, also where marks come or go at the ends of the picture.
TEST_F(BattleViewTest, AScrollThatMovesThePixelsShowsWhatAWholeRepaintDraws)
{
    ASSERT_NE(view, nullptr);
    fixture.MakeScreenOpaque();
    fixture.settings.SetBoolean("ShowScrollAreas", true);
    view->ReadSettings();
    const i16 farX = i16(view->PictureWidth() - view->Width());
    const i16 farY = i16(view->PictureHeight() - view->Height());
    ASSERT_GT(farX, 8);
    ASSERT_GT(farY, 8);
    view->SteerTo(0, 0);
    fixture.ui.Update();
    const Point steps[] = {{2, 1},
                           {5, 0},
                           {3, 4},
                           {0, 2},
                           {0, 0},
                           {i16(farX - 2), i16(farY - 3)},
                           {farX, i16(farY - 1)},
                           {farX, farY},
                           {i16(farX - 1), farY}};
    for (const Point& to : steps)
    {
        view->SteerTo(to.x, to.y);
        fixture.ui.Update();
        std::vector<u16> moved;
        for (i16 y = 0; y < 320; ++y)
            for (i16 x = 0; x < 240; ++x)
                moved.push_back(fixture.Pixel(x, y));
        view->Invalidate();
        fixture.ui.Update();
        int differ = 0;
        for (i16 y = 0; y < 320; ++y)
            for (i16 x = 0; x < 240; ++x)
                differ += moved[size_t(y) * 240 + x] != fixture.Pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << "at " << to.x << "," << to.y;
    }
}
