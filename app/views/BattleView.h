#pragma once

// The battle field of the current battle map on the battle screen: a scroll view registered as the
// control class "BattleView", whose picture is the whole field seen from above and slanted
// (BattleViewLayout), turned by quarter turns, with the ground and everything static drawn once into
// the picture (BattleViewPainter's picture pass) and everything that moves painted over it at
// every repaint, clipped row by row so that raised cells in front hide what stands behind them
// (the moving pass). The newest one is the current battle view, which the battle reaches through
// the app's BattleHost.
//
// Every frame of the battle (RefreshChanged) repaints only where the moving pass draws something
// else than in the last frame (BattleViewChanges): the cells whose units moved, turned, changed
// frame, fell or were selected, and obstacles that fell. Everything visible is repainted instead
// when the last frame is not known (after a load or a turn of the field), while a
// cell flashes (its count goes down once a frame), with the walls lowered and with the debug
// overlay.
//
// The picture and the row regions exist between Load and Unload, i.e. while the battle screen is
// shown; every load starts at rotation 0. The cell geometry is the world's "CellSize" (scaled).
//
// Following: while `follow` is set the view glides toward the point the battle asks for
// (ScrollToward, on every tick of a running battle); any scroll of the player's clears it, and the
// follow timer (3000 ms, repeating, restarted by each such scroll) sets it again, so the view stays
// put for three seconds after the player moved it. The battle screen switches it on when it shows
// a battle. The scroll position lives in the screen's bars, whose every move reaches OnScroll: the
// view's own moves (SteerTo) are told apart from the player's by a flag held while they run.
//
// Taps: the scroll view's own handling first (scroll areas, drags); a press it takes counts as
// the view's unless the human side has an elite unit and the press did not start scrolling. Then
// the tap goes to BattleViewOrders (with the debug overlay: select a unit; otherwise the elite
// unit's orders).
//
// Flags: walls lowered (fortress pieces drawn to their lowest level, raised cells outlined), show
// shades (the preference "ShowShades", set by the battle screen), debug and grid (the battle
// console's "debug" and "grid").

#include "app/views/BattleViewChanges.h"
#include "app/views/BattleViewLayout.h"
#include "app/views/BattleViewPainter.h"
#include "app/views/ScrollView.h"
#include "foundation/CurrentInstance.h"

class FieldObject;
class Timer;

class BattleView : public ScrollView, public CurrentInstance<BattleView>
{
public:
    using CurrentInstance<BattleView>::Current;

    // How long following waits after the player scrolled.
    static constexpr u32 FollowDelay = 3000;

    BattleView(Frame* parent, const Node& node);
    ~BattleView() override;

    bool StylusDown(StylusEvent& event) override;
    // Margins, rows and rotation 0 for the current battle map, the units placed for it, the shades,
    // the scenery's ground as the background, then the scroll view's load (the picture is drawn).
    void Load() override;
    // The picture and the row regions go.
    void Unload() override;
    // The player scrolled: the scroll view's reaction, then no following for FollowDelay.
    void OnScroll() override;
    void DrawPicture() override;
    void DrawOverlay() override;
    // Not with the debug overlay, whose text stands still on the view.
    bool ShiftsOnScroll() const override { return debug == 0; }

    u32 GetRotation() const { return layout.GetRotation(); }
    // The top-left corner of the cell's ground under the rotation, without the margins.
    Point FieldToScreen(u8 x, u8 y, u32 rotation) const { return layout.FieldToScreen(x, y, rotation); }
    // The object shown at the view cell; none beyond the field.
    FieldObject* ScreenToField(u8 viewX, u8 viewY) const { return layout.ScreenToField(viewX, viewY); }
    // Turns the field; the cell in the middle of the visible area stays there, and turns back to
    // the rotation a run of turns started from (no scroll between) restore its scroll.
    void SetRotation(u32 rotation);
    void LayoutField();
    void ComputeHiddenCells();
    // The field laid out and every unit of the battle placed for the rotation.
    void RelayoutUnits();
    // A frame of the battle: repaints at once what changed since the last frame, or everything
    // visible when that is not known.
    void RefreshChanged();
    // The strip of the picture above and down to one row below the field cell is redrawn.
    void RedrawCell(u8 x, u8 y);
    // A step toward the target (picture coordinates) while following.
    void ScrollToward(const Point& target);
    // Scrolls as the battle asks (centring on a side, the shake of a falling piece, following):
    // unlike the player's scrolls these leave following as it is.
    void SteerTo(i16 x, i16 y);
    void SteerCentreTo(const Point& point);
    void ResumeFollow() { follow = 1; }

    bool AreWallsLowered() const { return painter.AreWallsLowered(); }
    void SetWallsLowered(bool value) { painter.SetWallsLowered(value); }
    bool ShowsShades() const { return showShades != 0; }
    void SetShowShades(bool value) { showShades = value ? 1 : 0; }
    bool IsDebug() const { return debug != 0; }
    void SetDebug(bool value) { debug = value ? 1 : 0; }
    bool HasGrid() const { return grid != 0; }
    void SetGrid(bool value) { grid = value ? 1 : 0; }
    bool IsFollowing() const { return follow != 0; }
    Timer* FollowTimer() const { return followTimer; }
    // The cells the last moving pass drew, a cell counted once per rectangle.
    u32 LastPaints() const { return paints; }
    const BattleViewLayout& FieldLayout() const { return layout; }
    const BattleViewPainter& Painter() const { return painter; }
    i16 LeftMargin() const { return layout.GetLeft(); }
    i16 TopMargin() const { return layout.GetTop(); }

private:
    // Repaints the visible parts of the changes taken.
    void RefreshParts();

    BattleViewLayout layout;
    BattleViewPainter painter{layout};
    BattleViewChanges changes;
    u8 showShades = 0;
    u8 debug = 0;
    u8 grid = 0;
    u8 follow = 0;
    // Set while RefreshChanged repaints the frame it took.
    u8 fresh = 0;
    // Set while the view scrolls itself.
    u8 steering = 0;
    u32 paints = 0;
    Timer* followTimer = nullptr;
    // The scroll and rotation a run of turns started from, and the scroll its last turn left.
    u8 turning = 0;
    u32 turnStartRotation = 0;
    Point turnStart;
    Point turnedTo;
};
