#pragma once

// The control that shows a picture larger than the screen and lets the player move over it: the
// base of the map view and the battle view. The picture lives in an off-screen surface of its full
// size, drawn by the derived class (DrawPicture) and redrawn only where something changed
// (RedrawArea); every repaint copies the visible part of the surface and draws the overlay above it
// (DrawOverlay), both in picture coordinates. Where the view is larger than the picture the
// background picture is tiled, moving with the scroll, or black without one.
//
// The scroll position lives in the owning screen's two scroll bars (ScrollViewOwner): the view
// reads its origin from them whenever the screen's "Scroll" event fires, and every way of
// scrolling (arrow keys, the scroll areas at the view's edges, dragging with the stylus, the mini
// view, centring on a point) ends in setting the bars' positions. So the origin always lies
// between 0 and picture size - view size, or is 0 where the picture is smaller.
//
// Scroll areas (preference "ShowScrollAreas", on by default): strips of ScrollSize pixels
// (property "ScrollSize", scaled, 15 by default) along the edges. Pressed, they scroll by one bar
// step every 50 ms toward their side while scrolling that way is possible, firing the screen's
// "Scroll" once per step; sliding along the edge changes the direction. Tap drag (preference
// "AllowTapDrag", off by default): a stroke that leaves a diamond of 5 pixels (Manhattan) around its
// press drags the picture from where it left it, and the release of a drag is swallowed; without
// tap drag the derived view acts on the press. Arrow keys scroll while held; releasing any of them
// stops all scrolling.
//
// A view that draws nothing fixed on itself but the scroll areas' marks may move on its form the
// pixels it shows when it scrolls (ShiftsOnScroll), rather than paint them all again: the part
// still shown moves, and only what the move uncovered and the marks are painted. It does so while
// nothing of it waits to be painted, it is wholly shown and nothing stands over it, the picture
// covers it and the move is smaller than it; otherwise it repaints. A step that moves both bars
// fires "Scroll" once per bar; between BeginScrolls and EndScrolls the view follows each of them
// (OnScroll runs and "Scroll" fires as ever) but moves its pixels once, for the whole step, at the
// end, so that the second bar's move does not find the first one's strips waiting and repaint
// the whole view. A paint of the view within the run repaints it whole at the end.
//
// A view that keeps its picture (KeepsPicture) leaves it in its form's surface between repaints:
// a repaint copies from its own surface only where the form's pixels may differ from the picture
// (what the overlay and the scroll areas' marks drew over it, parts of the picture redrawn since,
// other components' paints there, the whole view after a scroll or a move), and copies to the
// screen only what it copied or drew, so that repainting the overlay costs no copy of the whole
// view. Such a view reports every rectangle its overlay draws in (MarkOverlay); anything else it
// drew above the picture would stay on the form.
//
// Events: "Load" (the surface was sized, before it is drawn), "Update" (after every redraw of part
// of the surface), "Scroll" (after every change of the origin). Action: "Scroll" (OnScroll).
//
// The view owns its surface, made at construction, sized by Load and emptied by Unload (the screen
// loads its view when shown and unloads it when hidden, so that a hidden screen costs little).

#include "foundation/Types.h"
#include "foundation/containers/ValueArray.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "ui/components/Frame.h"

class BlockCanvas;
class Canvas;
class Picture;
class ScrollBar;
class ScrollViewOwner;

class ScrollView : public Frame
{
public:
    // The auto-scroll period and the distance a stroke must leave its press to become a drag.
    static constexpr u32 ScrollPeriodMs = 50;
    static constexpr i32 DragThreshold = 5;
    static constexpr i16 DefaultScrollSize = 15;

    ScrollView(Frame* parent, const Node& node);
    ~ScrollView() override;

    void DrawLook() override;
    // A view covers all of itself with the picture and the background (see IsTransparent's
    // exceptions), so that its repaint need not repaint what lies beneath.
    bool IsTransparent() const override;
    void OnTimer() override;
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    bool StylusDoubleTap(StylusEvent& event) override;
    // "ScrollSize".
    bool ReadProperty(const Node& node) override;
    void SetForm(Form* newForm) override;
    // A repaint that kept the picture copies to the screen only what it changed.
    void PresentPainted(Form& paintForm, const Rect& shown) override;
    void Overdrawn(const Rect& rect) override;

    using Frame::Load;
    // Sizes the surface for the picture, fires "Load" and draws the whole picture.
    virtual void Load();
    // Picture size 0 x 0; the surface's pixels are released.
    virtual void Unload();
    // The screen's bars moved: the origin follows them, the view repaints, "Scroll" fires.
    virtual void OnScroll();
    // Fills the rectangle (view coordinates) that the picture does not cover.
    virtual void FillBackground(const Rect& rect);
    // Draws the picture into the current canvas in picture coordinates; empty here.
    virtual void DrawPicture() {}
    // Draws above the picture at every repaint, in picture coordinates; empty here.
    virtual void DrawOverlay() {}
    // Whether a scroll may move the pixels shown (see above); not here.
    virtual bool ShiftsOnScroll() const { return false; }

    // Reads "ShowScrollAreas" (true) and "AllowTapDrag" (false) and repaints.
    void ReadSettings();
    // Sets the screen's horizontal bar to x and its vertical bar to y (each clamps and fires when it
    // moved).
    void SetScrollBars(i16 x, i16 y);
    // Sets both bars with the screen's "Scroll" suppressed, then fires it once when a bar moved.
    void MoveScrollBars(i16 x, i16 y);
    // Puts the point (picture coordinates) in the middle of the view.
    void CenterOn(const Point& point);
    // A run of scrolls whose pixels move once, at its end (see above); runs nest.
    void BeginScrolls();
    void EndScrolls();
    // Redraws the rectangle (picture coordinates) of the surface through DrawPicture and marks it
    // for repainting; nothing unless loaded. Fires "Update".
    void RedrawArea(const Rect& rect);
    void RedrawAll();
    // The rectangle (picture coordinates, within the picture) of the last redraw: what "Update"
    // reports.
    const Rect& LastRedrawn() const { return lastRedrawn; }
    // Repaints at once the part of the view that the picture covers.
    void InvalidateVisible();

    i16 PictureWidth() const { return pictureWidth; }
    i16 PictureHeight() const { return pictureHeight; }
    bool IsPictureLoaded() const { return loaded != 0; }
    // The surface was drawn at least once since loading.
    bool IsDrawn() const { return drawn != 0; }
    const BlockCanvas& Surface() const { return *surface; }
    const Point& ScrollOrigin() const { return scrollOrigin; }
    const Point& PressPoint() const { return pressPoint; }
    bool IsScrolling() const { return scrolling != 0; }
    bool IsDragged() const { return dragged != 0; }
    bool ShowsScrollAreas() const { return showScrollAreas != 0; }
    bool AllowsTapDrag() const { return allowTapDrag != 0; }
    i16 ScrollSize() const { return scrollSize; }
    bool ScrollsUp() const { return up != 0; }
    bool ScrollsDown() const { return down != 0; }
    bool ScrollsLeft() const { return left != 0; }
    bool ScrollsRight() const { return right != 0; }
    ScrollViewOwner* Owner() const { return owner; }

protected:
    void SetPictureSize(i16 width, i16 height);
    // Whether the view keeps its picture in the form's surface (see above); not here.
    virtual bool KeepsPicture() const { return false; }
    // The overlay draws within the rectangle (picture coordinates), during DrawOverlay.
    void MarkOverlay(const Rect& rect);
    // Drawn where the view is larger than the picture, tiled with the scroll; null: black.
    void SetBackground(Picture* picture) { background = picture; }
    Picture* Background() const { return background; }
    // The stylus position (screen coordinates) in view coordinates.
    Point ToView(const Point& position) const;

private:
    // Moves the pixels shown on the form for the scroll from `from` to the current origin and marks
    // what is to be painted; false when the view must be repainted instead.
    bool ShiftShown(const Point& from);
    // Sets the direction flags for a press or slide at the point (view coordinates); true when one
    // is set.
    bool HitScrollAreas(const Point& point);
    // After an auto-scroll step: the directions in which the picture ends are switched off.
    void ClampScrollAreas();
    void SetDirections(u8 newUp, u8 newDown, u8 newLeft, u8 newRight);
    void DrawScrollAreas(Canvas& canvas);
    // Where the scroll areas' marks are drawn (view coordinates), whether they are or not: two
    // lines along each edge, in the order top, bottom, left, right.
    static constexpr u16 MarkCount = 8;
    void MarkRects(Rect (&marks)[MarkCount]) const;
    // Copies the picture into the canvas (the form's surface, the view's origin at `corner`) where
    // the shown part (view coordinates) needs it, and notes what the view keeps there.
    void CopyPicture(Canvas& canvas, const Rect& shown, const Point& corner);
    // The part (view coordinates) of the form's pixels that may differ from the picture.
    void MarkStale(const Rect& rect);
    // The repaint drew within the rectangle (view coordinates).
    void MarkDrawn(const Rect& rect);
    // The repaint changed the rectangle (view coordinates) of the form's surface.
    void AddChanged(const Rect& rect);
    // Nothing of the picture is known to be on the form.
    void ForgetKept();
    ScrollBar* HorizontalBar() const;
    ScrollBar* VerticalBar() const;
    Event* OwnerScrollEvent() const;

    i16 pictureWidth = 0;
    i16 pictureHeight = 0;
    u8 loaded = 0;
    u8 drawn = 0;
    BlockCanvas* surface = nullptr;
    Point scrollOrigin;
    Rect lastRedrawn;
    Point pressPoint;
    Point originAtPress;
    Picture* background = nullptr;
    u8 scrolling = 0;
    u8 dragged = 0;
    ScrollViewOwner* owner = nullptr;
    u8 showScrollAreas = 1;
    u8 allowTapDrag = 1;
    i16 scrollSize = DefaultScrollSize;
    u8 up = 0;
    u8 down = 0;
    u8 left = 0;
    u8 right = 0;
    // The run of scrolls: its depth, where it started, whether the bars moved in it, and whether
    // the view must be repainted whole at its end.
    u8 scrollRun = 0;
    u8 runScrolled = 0;
    u8 runRepaints = 0;
    Point runFrom;
    // What the form's surface holds of the picture, for a view that keeps it: unless allStale, the
    // picture at the scroll origin over the part of the view shown at keptFrame (form
    // coordinates), except within the stale rectangles (view coordinates, overlapping at will).
    ValueArray<Rect> stale;
    Rect keptFrame;
    // Whether its form tells it of what is drawn over its part (Form::AddKeeper); a view it does not
    // tell keeps nothing.
    u8 kept = 0;
    u8 allStale = 1;
    // During a repaint into the form's surface: what is drawn within the part painted (view
    // coordinates) becomes stale.
    u8 recording = 0;
    Rect paintedPart;
    // What the last repaint changed (view coordinates), when it kept the picture: the rest of the
    // part painted holds what the screen shows already.
    ValueArray<Rect> changed;
    u8 changedOnly = 0;
};
