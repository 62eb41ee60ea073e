/*
 * Runs the battle field's scroll view. Load sizes the layout for the current battle map and world,
 * places the units and sets the scenery's ground as the background; Unload takes these down again.
 * Each battle frame goes through RefreshChanged, which takes the changed parts from
 * BattleViewChanges and repaints either those parts or everything visible. DrawOverlay then paints
 * the moving pass, limited to the cells just taken while such a repaint runs. SteerTo marks the
 * view's own scrolls with the steering flag, so OnScroll stops following only for the player's
 * scrolls.
 */
#include "app/views/BattleView.h"

#include "app/views/BattleViewOrders.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "media/canvas/Canvas.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/timers/MethodTimer.h"
#include "world/battlefield/Scenery.h"
#include "world/map/Land.h"
#include "world/rules/World.h"

namespace
{
// No ground when there is no map, the map has no land or the land has no scenery.
Picture* GroundOf(const BattleMap* map)
{
    const Land* land = map ? map->GetLand() : nullptr;
    const Scenery* scenery = land ? land->GetScenery() : nullptr;
    return scenery ? scenery->GetGroundTexture() : nullptr;
}
} // namespace

BattleView::BattleView(Frame* parent, const Node& node)
    : ScrollView(parent, node), CurrentInstance(CurrentWay::Nested)
{
    followTimer = new MethodTimer<BattleView>(FollowDelay, true, this, &BattleView::ResumeFollow);
}

BattleView::~BattleView()
{
    layout.Clear();
    followTimer->Release();
}

void BattleView::Load()
{
    BattleMap* map = BattleMap::Current();
    World* world = World::Current();
    // Size 0 without a current map, so the layout gets no rows.
    const u8 size = map ? map->GetSize() : 0;
    // Without room for the row regions the view shows an empty field rather than none.
    if (!world || !layout.Reset(size, world->GetCellWidth(), world->GetCellHeight(), world->GetLevelHeight()))
        (void)layout.Reset(0, world ? world->GetCellWidth() : i16(0), world ? world->GetCellHeight() : i16(0),
                           world ? world->GetLevelHeight() : i16(0));
    // Reset has already put the rotation back to 0, so any earlier run of turns is over.
    turning = 0;
    const Size picture = layout.GetPictureSize();
    SetPictureSize(picture.width, picture.height);
    // RelayoutUnits also forgets the changes, so the first frame after a load repaints everything
    // visible.
    RelayoutUnits();
    ComputeHiddenCells();
    SetBackground(GroundOf(map));
    ScrollView::Load();
}

void BattleView::Unload()
{
    ScrollView::Unload();
    changes.Forget();
    layout.Clear();
    SetBackground(nullptr);
}

void BattleView::OnScroll()
{
    ScrollView::OnScroll();
    if (steering)
        return;
    // Each player scroll restarts the timer, so following resumes FollowDelay after the last
    // scroll rather than the first.
    follow = 0;
    followTimer->Reset();
}

void BattleView::SteerTo(i16 x, i16 y)
{
    // The outer value is restored rather than cleared, so a steer nested inside another still
    // counts as the view's own when the inner one returns.
    const u8 outer = steering;
    steering = 1;
    BeginScrolls();
    SetScrollBars(x, y);
    EndScrolls();
    steering = outer;
}

void BattleView::SteerCentreTo(const Point& point)
{
    SteerTo(i16(point.x - Width() / 2), i16(point.y - Height() / 2));
}

void BattleView::DrawPicture()
{
    Canvas* canvas = Canvas::Current();
    if (canvas)
        painter.DrawPicture(*canvas, GroundOf(BattleMap::Current()), showShades != 0);
}

void BattleView::DrawOverlay()
{
    Canvas* canvas = Canvas::Current();
    if (!canvas || !IsPictureLoaded())
        return;
    // The scroll view draws the overlay with the picture's corner at the origin.
    const Point origin = canvas->OriginRef();
    // While RefreshChanged repaints a frame it knows, only the cells listed as drawn are painted;
    // at any other time every cell that may draw is painted.
    paints = fresh ? painter.DrawMoving(*canvas, origin, changes.DrawnCells())
                   : painter.DrawMoving(*canvas, origin);
    if (debug)
        painter.DrawDebug(*canvas, origin, ScrollOrigin(), grid != 0, paints);
}

void BattleView::SetRotation(u32 rotation)
{
    // A run of turns without a scroll between them starts from where the first began, so that
    // turning back to that rotation restores its scroll exactly rather than the middle cell's.
    if (!turning || ScrollOrigin().Differs(turnedTo))
    {
        turnStart = ScrollOrigin();
        turnStartRotation = layout.GetRotation();
        turning = 1;
    }
    // The layout goes back to the run's first rotation, so TurnTo finds the middle cell from
    // turnStart as it was seen then. For example, turning from 0 to 1 and back to 0 with no scroll
    // between takes the first branch and restores turnStart itself.
    layout.SetRotation(turnStartRotation);
    const Point scroll = (rotation & 3) == turnStartRotation
                             ? turnStart
                             : layout.TurnTo(rotation, turnStart, Size(Width(), Height()));
    layout.SetRotation(rotation);
    SteerTo(scroll.x, scroll.y);
    // Recorded so that the next turn can tell whether the player scrolled in between.
    turnedTo = ScrollOrigin();
    RelayoutUnits();
    RedrawAll();
}

void BattleView::LayoutField()
{
    layout.LayoutField();
}

void BattleView::ComputeHiddenCells()
{
    layout.ComputeHiddenCells();
}

void BattleView::RelayoutUnits()
{
    layout.LayoutField();
    changes.Forget();
    if (Battle* battle = Battle::Current())
        for (BattleUnit* unit : battle->GetUnits())
            unit->RefreshAnimation();
}

void BattleView::RefreshChanged()
{
    // When the view is wider or taller than the picture, the visible rectangle stops at the
    // picture's edge.
    const Rect visible(ScrollOrigin(), Size(Width() < PictureWidth() ? Width() : PictureWidth(),
                                            Height() < PictureHeight() ? Height() : PictureHeight()));
    const bool known = changes.Take(layout, painter.Drawing(), visible);
    // Until the repaint is done the cells just taken are all that draw something (the debug
    // overlay counts the paints of every cell that may draw).
    fresh = changes.Flashes() || painter.AreWallsLowered() || debug ? 0 : 1;
    // A frame whose predecessor is unknown, a picture that is not loaded, or a frame where fresh
    // stayed 0 gets a full repaint.
    if (!known || !IsPictureLoaded() || !fresh)
        InvalidateVisible();
    else
        RefreshParts();
    // Cleared so that repaints outside a frame, such as after a scroll, draw the full moving pass.
    fresh = 0;
}

void BattleView::RefreshParts()
{
    // The parts reach the display in one drawing pass.
    ScreenCanvas* screen = ScreenCanvas::Current();
    // A suspended screen is neither locked nor unlocked.
    if (screen && screen->IsSuspended())
        screen = nullptr;
    if (screen)
        screen->Lock();
    for (u16 i = 0; i < changes.Count(); ++i)
        InvalidateRect(changes.Part(i).OffsetBack(ScrollOrigin()));
    Update();
    if (screen)
        screen->Unlock();
}

void BattleView::RedrawCell(u8 x, u8 y)
{
    // Cells beyond the layout's size are ignored.
    if (x >= layout.GetSize() || y >= layout.GetSize())
        return;
    RedrawArea(layout.CellStrip(x, y));
}

void BattleView::ScrollToward(const Point& target)
{
    if (!follow)
        return;
    // The middle of the visible area in picture coordinates; each call moves it one step toward
    // the target.
    const Point middle(i16(ScrollOrigin().x + Width() / 2), i16(ScrollOrigin().y + Height() / 2));
    SteerCentreTo(BattleViewLayout::StepToward(middle, target));
}

bool BattleView::StylusDown(StylusEvent& event)
{
    Battle* battle = Battle::Current();
    BattleSide* side = battle ? battle->GetPlayerSide() : nullptr;
    const bool elite = side && side->GetElite();
    // Without an elite unit, any press the scroll view takes ends here; with one, only a press
    // that began scrolling does.
    if (ScrollView::StylusDown(event) && (!elite || IsScrolling()))
        return true;
    // A press the scroll view did not take reaches the orders only with the debug overlay or an
    // elite unit.
    if (!debug && !elite)
        return false;
    // The press point plus the scroll origin is the tap in picture coordinates.
    return BattleViewOrders::Tap(layout, PressPoint().Plus(ScrollOrigin()), debug != 0);
}
