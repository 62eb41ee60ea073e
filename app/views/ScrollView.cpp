/*
 * Shows a picture, kept in an offscreen surface, through a view that scrolls with bars supplied by
 * a form that is a ScrollViewOwner. RedrawArea draws the subclass's DrawPicture into the surface
 * and fires "Update". On each repaint, DrawLook copies from the surface (CopyPicture), fills the
 * background beside and below the picture, and draws DrawOverlay in picture coordinates with the
 * scroll areas on top. Bar moves come back as the owner's scroll event to OnScroll, which shifts
 * the pixels already on the form (ShiftShown) or repaints, and BeginScrolls and EndScrolls gather
 * several moves into one. When the form keeps the view's picture, stale records where the form's
 * surface no longer holds it, so a repaint copies and presents only those rectangles and the
 * marks.
 */
#include "app/views/ScrollView.h"

#include "app/views/ScrollViewOwner.h"
#include "foundation/datatree/Node.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/ScrollBar.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "world/rules/PreferenceCatalogue.h"

#include <initializer_list>

namespace
{
constexpr u32 ArrowLeft = 37;
constexpr u32 ArrowUp = 38;
constexpr u32 ArrowRight = 39;
constexpr u32 ArrowDown = 40;
// The scroll areas are drawn half over the picture.
constexpr u8 AreaOpacity = 128;
// Rectangles to be copied to the screen are joined when their union covers no more than this many
// pixels beyond them.
constexpr i32 NearArea = 256;
// Beyond this many stale rectangles a view forgets what it keeps and copies its whole part again.
constexpr u32 MostStale = 64;

i16 Smaller(i16 a, i16 b)
{
    return a < b ? a : b;
}
} // namespace

ScrollView::ScrollView(Frame* parent, const Node& node) : Frame(parent, node)
{
    SetAlign(alClient);
    Action* scroll = AddAction(new MethodAction<ScrollView>("Scroll", this, &ScrollView::OnScroll));
    AddEvent("Load");
    AddEvent("Update");
    AddEvent("Scroll");
    // The owner is the form when it is a ScrollViewOwner; without one there are no bars, and
    // OnScroll keeps the scroll origin at (0, 0).
    owner = dynamic_cast<ScrollViewOwner*>(GetForm());
    // The timer drives OnTimer, which steps the bars while a scroll area or an arrow key is held.
    SetTimer(ScrollPeriodMs);
    if (form)
    {
        form->AddKeyButton(this);
        // kept records whether the form accepted the view as a keeper; only then can a repaint
        // copy just the stale rectangles.
        kept = form->AddKeeper(this) ? 1 : 0;
    }
    if (Event* event = OwnerScrollEvent())
        event->Connect(scroll);
    GraphicsManager* graphics = GraphicsManager::Current();
    surface = graphics ? graphics->CreateCanvas() : new BlockCanvas();
}

ScrollView::~ScrollView()
{
    if (form)
    {
        form->RemoveKeyButton(this);
        form->RemoveKeeper(this);
    }
    delete surface;
}

bool ScrollView::ReadProperty(const Node& node)
{
    if (node.IsName("ScrollSize"))
    {
        scrollSize = node.GetScaledInteger(0, DefaultScrollSize);
        return true;
    }
    return Frame::ReadProperty(node);
}

void ScrollView::SetForm(Form* newForm)
{
    // The old form's keeper list drops the view and the new form's takes it; what the new form's
    // surface holds is unknown, so everything is stale.
    if (form && form != newForm)
        form->RemoveKeeper(this);
    Frame::SetForm(newForm);
    kept = form && form->AddKeeper(this) ? 1 : 0;
    ForgetKept();
}

void ScrollView::Overdrawn(const Rect& rect)
{
    // The rectangle comes in form coordinates and is marked stale in view coordinates: whatever
    // was drawn over the view there is replaced by the picture at the next repaint.
    MarkStale(rect.OffsetBack(Origin()));
}

void ScrollView::MarkOverlay(const Rect& rect)
{
    // Overlay marks come in picture coordinates; with the view scrolled to (200, 100), a mark at
    // (250, 130) lies at (50, 30) in the view.
    MarkDrawn(rect.OffsetBack(scrollOrigin));
}

void ScrollView::MarkDrawn(const Rect& rect)
{
    // Marks are recorded only during a repaint that records, from CopyPicture to the end of
    // DrawLook. A mark is stale afterwards, because the next repaint must copy the picture back
    // over it, and it counts as changed now, because it must reach the screen.
    if (!recording)
        return;
    const Rect part = Rect::Intersection(rect, paintedPart);
    MarkStale(part);
    AddChanged(part);
}

void ScrollView::AddChanged(const Rect& rect)
{
    if (!changedOnly || rect.IsEmpty())
        return;
    // A rectangle near another is copied with it: one copy of a little more costs less than two.
    for (Rect& known : changed)
    {
        const Rect both = Rect::Union(known, rect);
        if (i32(both.Width()) * both.Height() <=
            i32(known.Width()) * known.Height() + i32(rect.Width()) * rect.Height() + NearArea)
        {
            known = both;
            return;
        }
    }
    // Without room for another rectangle the whole part painted goes to the screen.
    if (!changed.Append(rect))
    {
        changedOnly = 0;
        changed.Clear();
    }
}

void ScrollView::PresentPainted(Form& paintForm, const Rect& shown)
{
    if (!changedOnly)
    {
        Frame::PresentPainted(paintForm, shown);
        return;
    }
    // Cleared here so that only a repaint whose CopyPicture sets it again presents by parts.
    changedOnly = 0;
    paintForm.Unlock();
    ScreenCanvas* screen = ScreenCanvas::Current();
    if (paintForm.PresentLock() != 0 || changed.IsEmpty() || !screen || screen->IsSuspended() ||
        !paintForm.IsVisible())
        return;
    // One drawing pass for all the parts, as for one copy of the whole.
    screen->Lock();
    for (const Rect& rect : changed)
        paintForm.Present(Rect::Intersection(rect.OffsetBy(Origin()), shown));
    screen->Unlock();
}

void ScrollView::MarkStale(const Rect& rect)
{
    if (allStale)
        return;
    const Rect part = Rect::Intersection(rect, Rect(size));
    if (part.IsEmpty())
        return;
    // A rectangle already inside a recorded one is not recorded again; overlapping ones are kept
    // side by side.
    for (const Rect& known : stale)
        if (known.ContainsRect(part))
            return;
    // From the 64th rectangle on, or when none can be added, the whole view becomes stale rather
    // than losing a rectangle.
    if (stale.Count() >= MostStale || !stale.Append(part))
        ForgetKept();
}

void ScrollView::ForgetKept()
{
    // The next recording repaint copies the whole part shown and then starts afresh.
    allStale = 1;
    stale.Clear();
}

void ScrollView::SetPictureSize(i16 width, i16 height)
{
    pictureWidth = width < 0 ? i16(0) : width;
    pictureHeight = height < 0 ? i16(0) : height;
}

void ScrollView::Load()
{
    loaded = 1;
    ForgetKept();
    (void)surface->Resize(Size(pictureWidth, pictureHeight));
    FireEvent("Load");
    RedrawAll();
}

void ScrollView::Unload()
{
    SetPictureSize(0, 0);
    surface->Clear();
    ForgetKept();
    // With drawn back at 0, ShiftShown refuses to shift and the mini view stops copying from the
    // cleared surface.
    drawn = 0;
    loaded = 0;
}

void ScrollView::ReadSettings()
{
    showScrollAreas = PreferenceCatalogue::GetBoolean("ShowScrollAreas") ? 1 : 0;
    allowTapDrag = PreferenceCatalogue::GetBoolean("AllowTapDrag") ? 1 : 0;
    // Repaints so that the scroll areas' marks appear or vanish at once.
    Invalidate();
}

ScrollBar* ScrollView::HorizontalBar() const
{
    return owner ? owner->HorizontalScrollBar() : nullptr;
}

ScrollBar* ScrollView::VerticalBar() const
{
    return owner ? owner->VerticalScrollBar() : nullptr;
}

Event* ScrollView::OwnerScrollEvent() const
{
    return owner ? owner->GetScrollEvent() : nullptr;
}

void ScrollView::SetScrollBars(i16 x, i16 y)
{
    // Each bar is set on its own here; unlike MoveScrollBars, the owner's scroll event is not held
    // back.
    if (ScrollBar* bar = HorizontalBar())
        bar->SetPosition(x);
    if (ScrollBar* bar = VerticalBar())
        bar->SetPosition(y);
}

void ScrollView::MoveScrollBars(i16 x, i16 y)
{
    ScrollBar* horizontal = HorizontalBar();
    ScrollBar* vertical = VerticalBar();
    const i16 oldX = horizontal ? horizontal->Position() : i16(0);
    const i16 oldY = vertical ? vertical->Position() : i16(0);
    Event* event = OwnerScrollEvent();
    // The owner's event is held while both bars move and fired once afterwards, only when a
    // position changed, so OnScroll runs once for a move on both axes and not at all for a move
    // that changed nothing.
    if (event)
        event->Suppress();
    if (horizontal)
        horizontal->SetPosition(x);
    if (vertical)
        vertical->SetPosition(y);
    if (event)
    {
        event->Resume();
        const bool moved =
            (horizontal && horizontal->Position() != oldX) || (vertical && vertical->Position() != oldY);
        if (moved)
            event->Fire();
    }
}

void ScrollView::CenterOn(const Point& point)
{
    // The point is in picture coordinates; a 320 x 240 view centred on (500, 400) puts the bars at
    // (340, 280).
    SetScrollBars(i16(point.x - size.width / 2), i16(point.y - size.height / 2));
}

void ScrollView::RedrawArea(const Rect& rect)
{
    if (!loaded)
        return;
    Canvas* previous = Canvas::Current();
    surface->MakeCurrent();
    surface->ResetOrigin();
    // When SetClip fails, DrawPicture is skipped, but the marking, invalidation and "Update" below
    // still happen.
    if (surface->SetClip(rect))
    {
        surface->Lock();
        DrawPicture();
        // Filter and opacity go back to plain so that whatever DrawPicture left set does not reach
        // the next drawing on the surface.
        surface->SetFilter(nullptr);
        surface->SetOpacity(255);
        surface->Unlock();
    }
    surface->ResetClip();
    // The canvas that was current before becomes current again, so a redraw made during other
    // drawing does not leave that drawing aimed at the surface.
    if (previous && previous != surface)
        previous->MakeCurrent();
    // The picture changed there, so what the form's surface keeps of that part is stale; the
    // rectangle goes from picture to view coordinates.
    MarkStale(rect.OffsetBack(scrollOrigin));
    InvalidateRect(rect.OffsetBack(scrollOrigin));
    drawn = 1;
    // The mini view reads this rectangle on "Update"; it is cut to the surface.
    lastRedrawn = Rect::Intersection(rect, Rect(surface->Width(), surface->Height()));
    FireEvent("Update");
}

void ScrollView::RedrawAll()
{
    RedrawArea(Rect(surface->Width(), surface->Height()));
}

void ScrollView::InvalidateVisible()
{
    // Only the part of the view the picture covers is refreshed, not the background beside or
    // below it.
    RefreshRect(Rect(Smaller(size.width, pictureWidth), Smaller(size.height, pictureHeight)));
}

void ScrollView::OnScroll()
{
    const ScrollBar* horizontal = HorizontalBar();
    const ScrollBar* vertical = VerticalBar();
    const Point from = scrollOrigin;
    scrollOrigin =
        Point(horizontal ? horizontal->Position() : i16(0), vertical ? vertical->Position() : i16(0));
    if (!scrollOrigin.Equals(from))
        ForgetKept();
    if (scrollRun)
    {
        runScrolled = 1;
        // `||` binds before `?:`, so runRepaints becomes 1 when it was already set or when this
        // event brought no move.
        runRepaints = runRepaints || scrollOrigin.Equals(from) ? 1 : 0;
    }
    else if (scrollOrigin.Equals(from) || !ShiftShown(from))
        Invalidate();
    FireEvent("Scroll");
}

void ScrollView::BeginScrolls()
{
    // Runs nest: only the outermost BeginScrolls records the starting origin.
    if (scrollRun++ > 0)
        return;
    runFrom = scrollOrigin;
    runScrolled = 0;
    runRepaints = 0;
}

void ScrollView::EndScrolls()
{
    // Only the outermost EndScrolls acts, and only if a scroll event came during the run; the
    // shift then covers the whole run in one move from its start.
    if (scrollRun == 0 || --scrollRun > 0 || !runScrolled)
        return;
    if (runRepaints || scrollOrigin.Equals(runFrom) || !ShiftShown(runFrom))
        Invalidate();
}

bool ScrollView::ShiftShown(const Point& from)
{
    const i32 dx = i32(scrollOrigin.x) - from.x;
    const i32 dy = i32(scrollOrigin.y) - from.y;
    const i16 w = size.width;
    const i16 h = size.height;
    // A held scroll area blocks the shift, since its band is drawn over the pixels that would
    // move.
    if (!ShiftsOnScroll() || !loaded || !drawn || !form || !form->IsVisible() || up || down || left || right)
        return false;
    // The picture must cover the view and the move must be shorter than the view both ways;
    // otherwise nothing shown would stay in view.
    if (pictureWidth < w || pictureHeight < h || (dx < 0 ? -dx : dx) >= w || (dy < 0 ? -dy : dy) >= h)
        return false;
    const Rect shown(Origin(), size);
    // The picture covers the view: what shows through a transparent view's look is painted over.
    if (form->IsTransparent() || IsOverlapped() || VisibleRect().Differs(shown) || form->PresentLock() != 0 ||
        form->HasPendingPaintsOf(this) || !form->Surface().HasPixels())
        return false;
    // What stays in view moves against the scroll, within the view's part of the form's surface.
    BlockCanvas& canvas = form->Surface();
    // Example: scrolled 30 to the right in a view 320 wide, the pixels from x = 30 move to x = 0,
    // and the strip from x = 290, 30 wide, is then invalidated.
    const Point delta(static_cast<i16>(dx), static_cast<i16>(dy));
    const Rect kept = Rect::Intersection(shown.OffsetBy(delta), shown);
    const Rect clip = canvas.ClipRef();
    ::Filter* filter = canvas.Filter();
    canvas.Lock();
    canvas.SetFilter(nullptr);
    (void)canvas.SetClip(shown);
    canvas.Scroll(kept, kept.Origin().Minus(delta));
    (void)canvas.SetClip(clip);
    canvas.SetFilter(filter);
    canvas.Unlock();
    // The form learns that its surface changed there before the part is presented below.
    form->SurfaceWritten(shown, this);
    // The strips the move uncovered, and the marks of the scroll areas where they were taken and
    // where they are drawn.
    InvalidateRect(Rect(dx > 0 ? i16(w - dx) : i16(0), 0, i16(dx < 0 ? -dx : dx), h));
    InvalidateRect(Rect(0, dy > 0 ? i16(h - dy) : i16(0), w, i16(dy < 0 ? -dy : dy)));
    if (showScrollAreas)
    {
        Rect marks[MarkCount];
        MarkRects(marks);
        for (Rect& mark : marks)
        {
            // A mark's old pixels moved by -delta with the picture, so both the moved copy and the
            // place where the mark is drawn again are repainted.
            mark.Unite(mark.OffsetBack(delta));
            InvalidateRect(mark);
        }
    }
    // The moved pixels go to the screen at once; RefreshTransparentAbove then gets the view's
    // rectangle in screen coordinates.
    form->Present(shown);
    form->RefreshTransparentAbove(shown.OffsetBy(form->TopLeft()));
    return true;
}

void ScrollView::FillBackground(const Rect& rect)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas || rect.IsEmpty())
        return;
    // A Bitmap background is tiled from the scroll origin, so it moves with the picture; any other
    // background, or none, leaves black.
    if (auto* tiles = dynamic_cast<Bitmap*>(background))
    {
        DrawScrolled(*tiles, rect, scrollOrigin.Plus(rect.Origin()));
        return;
    }
    canvas->SetFillColor(Color::black);
    canvas->FillRect(rect);
}

void ScrollView::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Rect clip = canvas->ClipRef();
    const Point corner = canvas->OriginRef();
    // Painted at an origin whose pixels have not moved yet: the run's end cannot move them.
    if (scrollRun)
        runRepaints = 1;
    // The clip less the canvas origin is the part to paint, in view coordinates; CopyPicture
    // decides how much of it comes from the surface.
    CopyPicture(*canvas, clip.OffsetBack(corner), corner);
    if (size.width > pictureWidth || size.height > pictureHeight)
    {
        const Rect beside(pictureWidth, 0, i16(size.width - pictureWidth), size.height);
        const Rect below(0, pictureHeight, size.width, i16(size.height - pictureHeight));
        FillBackground(beside);
        FillBackground(below);
        // The background beside and below the picture is painted on every repaint, so it joins the
        // changed rectangles but never the stale ones.
        AddChanged(Rect::Intersection(beside, paintedPart));
        AddChanged(Rect::Intersection(below, paintedPart));
    }
    // The overlay draws in picture coordinates: the origin moves back by the scroll origin and is
    // restored afterwards.
    canvas->SetOrigin(corner.Minus(scrollOrigin));
    DrawOverlay();
    canvas->SetFilter(nullptr);
    canvas->SetOpacity(255);
    canvas->SetOrigin(corner);
    if (showScrollAreas)
        DrawScrollAreas(*canvas);
    // After the repaint, MarkDrawn records nothing.
    recording = 0;
}

void ScrollView::CopyPicture(Canvas& canvas, const Rect& shown, const Point& corner)
{
    // Moving the view, or a change in what covers it, changes this rectangle and makes everything
    // the form keeps unknown.
    const Rect frame = VisibleRect();
    paintedPart = shown;
    changedOnly = 0;
    changed.Clear();
    // Recording needs a view that keeps its picture, a form that took it as keeper, and a repaint
    // onto the form's own surface at the view's own place; a repaint anywhere else copies the
    // whole part.
    recording =
        KeepsPicture() && kept && form && &canvas == &form->Surface() && corner.Equals(Origin()) ? 1 : 0;
    if (recording && keptFrame.Differs(frame))
    {
        ForgetKept();
        keptFrame = frame;
    }
    if (!recording || allStale)
    {
        canvas.Blit(*surface, shown.OffsetBy(scrollOrigin), shown.Origin().Plus(corner));
        // Once the whole part shown is copied, the form holds the picture there.
        if (recording && !frame.IsEmpty() && shown.ContainsRect(frame.OffsetBack(corner)))
        {
            allStale = 0;
            stale.Clear();
        }
        return;
    }
    // Only what is copied or drawn now changes on the form.
    changedOnly = ChildCount() == 0 ? 1 : 0;
    // A stale rectangle copied whole is known again; one the shown part cuts stays stale.
    u32 still = 0;
    // Example: with the shown part from x = 0 to 99, a stale rectangle from 20 to 40 is copied and
    // dropped, and one from 90 to 120 is copied from 90 to 99 and kept whole; kept ones move to
    // the front and the rest is cut off.
    for (const Rect& rect : stale)
    {
        const Rect part = Rect::Intersection(rect, shown);
        if (!part.IsEmpty())
        {
            canvas.Blit(*surface, part.OffsetBy(scrollOrigin), part.Origin().Plus(corner));
            AddChanged(part);
        }
        if (!shown.ContainsRect(rect))
            stale[still++] = rect;
    }
    stale.Truncate(still);
}

bool ScrollView::IsTransparent() const
{
    // A picture whose pixels could not be had copies nothing, and a background picture beside the
    // picture may let through what lies beneath.
    if (pictureWidth > 0 && pictureHeight > 0 && !surface->HasPixels())
        return true;
    return background && (size.width > pictureWidth || size.height > pictureHeight);
}

void ScrollView::DrawScrollAreas(Canvas& canvas)
{
    const i16 s = scrollSize;
    const i16 w = size.width;
    const i16 h = size.height;
    canvas.SetPenColor(Color::white);
    canvas.SetFillColor(Color::white);
    canvas.SetOpacity(AreaOpacity);
    // What a view that keeps its picture draws here is stale from then on.
    const auto hLine = [&](i16 x, i16 y, i16 length)
    {
        canvas.HLine(x, y, length);
        MarkDrawn(Rect(x, y, length, 1));
    };
    const auto vLine = [&](i16 x, i16 y, i16 length)
    {
        canvas.VLine(x, y, length);
        MarkDrawn(Rect(x, y, 1, length));
    };
    const auto fill = [&](const Rect& rect)
    {
        canvas.FillRect(rect);
        MarkDrawn(rect);
    };
    Rect marks[MarkCount];
    MarkRects(marks);
    // Each edge's two marks where the picture goes on beyond that edge.
    const bool moreAbove = scrollOrigin.y > 0;
    // Example: a picture 600 high in a view 240 high shows its lower marks while the scroll
    // origin's y is below 360.
    const bool moreBelow = pictureHeight > h && scrollOrigin.y < pictureHeight - h;
    const bool moreLeft = scrollOrigin.x > 0;
    const bool moreRight = pictureWidth > w && scrollOrigin.x < pictureWidth - w;
    const bool shown[] = {moreAbove, moreBelow, moreLeft, moreRight};
    for (u16 i = 0; i < MarkCount; ++i)
    {
        const Rect& mark = marks[i];
        // Marks come in pairs in the order of the directions above (0 and 1 top, 2 and 3 bottom, 4
        // and 5 left, 6 and 7 right); the first four are horizontal lines.
        if (!shown[i / 2])
            continue;
        if (i < 4)
            hLine(mark.Left(), mark.Top(), mark.Width());
        else
            vLine(mark.Left(), mark.Top(), mark.Height());
    }
    // A held direction fills its band between the corners, and a corner fills when either of its
    // bands' directions is held, so each corner is drawn once.
    if (up)
        fill(Rect(s, 0, i16(w - 2 * s), s));
    if (down)
        fill(Rect(s, i16(h - s), i16(w - 2 * s), s));
    if (left)
        fill(Rect(0, s, s, i16(h - 2 * s)));
    if (right)
        fill(Rect(i16(w - s), s, s, i16(h - 2 * s)));
    if (up || left)
        fill(Rect(0, 0, s, s));
    if (up || right)
        fill(Rect(i16(w - s), 0, s, s));
    if (down || left)
        fill(Rect(0, i16(h - s), s, s));
    if (down || right)
        fill(Rect(i16(w - s), i16(h - s), s, s));
    canvas.SetOpacity(255);
    canvas.SetFilter(nullptr);
}

void ScrollView::MarkRects(Rect (&marks)[MarkCount]) const
{
    const i16 s = scrollSize;
    const i16 w = size.width;
    const i16 h = size.height;
    const i16 half = i16(s / 2);
    const i16 threeHalves = i16(3 * s / 2);
    // Example: with s = 16 and a width of 320, the top marks start at x = 9 and x = 295, each 16
    // long and 9 pixels from its edge, on the row y = 16 just inside the top band.
    marks[0] = Rect(i16(half + 1), s, s, 1);
    marks[1] = Rect(i16(w - threeHalves - 1), s, s, 1);
    marks[2] = Rect(i16(half + 1), i16(h - s - 1), s, 1);
    marks[3] = Rect(i16(w - threeHalves - 1), i16(h - s - 1), s, 1);
    marks[4] = Rect(s, i16(half + 1), 1, s);
    marks[5] = Rect(s, i16(h - threeHalves - 1), 1, s);
    marks[6] = Rect(i16(w - s - 1), i16(half + 1), 1, s);
    marks[7] = Rect(i16(w - s - 1), i16(h - threeHalves - 1), 1, s);
}

void ScrollView::SetDirections(u8 newUp, u8 newDown, u8 newLeft, u8 newRight)
{
    if (newUp == up && newDown == down && newLeft == left && newRight == right)
        return;
    up = newUp;
    down = newDown;
    left = newLeft;
    right = newRight;
    Invalidate();
}

bool ScrollView::HitScrollAreas(const Point& point)
{
    const i16 s = scrollSize;
    const i16 w = size.width;
    const i16 h = size.height;
    // A band counts only while the picture can still scroll that way; a corner lies in two bands
    // and sets two directions.
    const bool toUp = scrollOrigin.y > 0 && Rect(0, 0, w, s).Contains(point);
    const bool toDown = scrollOrigin.y < pictureHeight - h && Rect(0, i16(h - s), w, s).Contains(point);
    const bool toLeft = scrollOrigin.x > 0 && Rect(0, 0, s, h).Contains(point);
    const bool toRight = scrollOrigin.x < pictureWidth - w && Rect(i16(w - s), 0, s, h).Contains(point);
    SetDirections(toUp ? 1 : 0, toDown ? 1 : 0, toLeft ? 1 : 0, toRight ? 1 : 0);
    return up || down || left || right;
}

void ScrollView::ClampScrollAreas()
{
    const i16 w = size.width;
    const i16 h = size.height;
    // Directions that have reached their end are dropped, so the timer stops stepping them and
    // their bands vanish.
    SetDirections(up && scrollOrigin.y >= 1 ? 1 : 0, down && scrollOrigin.y < pictureHeight - h ? 1 : 0,
                  left && scrollOrigin.x >= 1 ? 1 : 0, right && scrollOrigin.x < pictureWidth - w ? 1 : 0);
}

void ScrollView::OnTimer()
{
    // Nothing steps unless a key or a press has set scrolling and some direction is held.
    if (!form || !form->IsVisible() || !scrolling || !(up || down || left || right))
        return;
    Event* event = OwnerScrollEvent();
    if (event)
        event->Suppress();
    if (ScrollBar* vertical = VerticalBar())
    {
        if (up)
            vertical->StepBack();
        if (down)
            vertical->StepForward();
    }
    if (ScrollBar* horizontal = HorizontalBar())
    {
        if (left)
            horizontal->StepBack();
        if (right)
            horizontal->StepForward();
    }
    // The owner's event fires once after both bars have stepped, even when neither moved, and
    // OnScroll then repaints the whole view.
    if (event)
    {
        event->Resume();
        event->Fire();
    }
    ClampScrollAreas();
}

bool ScrollView::KeyDown(KeyEvent& event)
{
    // Only the four arrow keys are taken; any other key returns false.
    switch (event.Key())
    {
    case ArrowLeft:
        left = 1;
        break;
    case ArrowUp:
        up = 1;
        break;
    case ArrowRight:
        right = 1;
        break;
    case ArrowDown:
        down = 1;
        break;
    default:
        return false;
    }
    // scrolling makes OnTimer step the bars every period until the key goes up.
    scrolling = 1;
    return true;
}

bool ScrollView::KeyUp(KeyEvent& event)
{
    switch (event.Key())
    {
    case ArrowLeft:
        left = 0;
        break;
    case ArrowUp:
        up = 0;
        break;
    case ArrowRight:
        right = 0;
        break;
    case ArrowDown:
        down = 0;
        break;
    default:
        return false;
    }
    // One released arrow stops the scrolling, even while another is held.
    scrolling = 0;
    Invalidate();
    return true;
}

Point ScrollView::ToView(const Point& position) const
{
    Point local = position;
    if (form)
        local.Subtract(form->TopLeft());
    local.Subtract(origin);
    return local;
}

bool ScrollView::StylusDown(StylusEvent& event)
{
    // The origin and point at the press are where a drag starts from; dragged is cleared so that a
    // release can tell a tap from a drag.
    originAtPress = scrollOrigin;
    pressPoint = ToView(event.Position());
    dragged = 0;
    const i16 s = scrollSize;
    const Rect inner(s, s, i16(size.width - 2 * s), i16(size.height - 2 * s));
    // Only a press within the scroll size of an edge tries the scroll areas, and only while they
    // are shown; scrolling is not cleared otherwise, so a held arrow key still makes the press a
    // scroll.
    if (showScrollAreas && !inner.Contains(pressPoint))
        scrolling = HitScrollAreas(pressPoint) ? 1 : 0;
    if (scrolling)
        return true;
    return allowTapDrag != 0;
}

bool ScrollView::StylusMove(StylusEvent& event)
{
    const Point point = ToView(event.Position());
    if (scrolling)
    {
        HitScrollAreas(point);
        return true;
    }
    if (!allowTapDrag)
        return true;
    if (!dragged)
    {
        const i32 dx = i32(point.x) - pressPoint.x;
        const i32 dy = i32(point.y) - pressPoint.y;
        // The stylus must leave a diamond around the press, bounded by DragThreshold on the sum of
        // both distances, before anything scrolls.
        if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= DragThreshold)
            return true;
        // The drag starts where the stylus left the diamond, without a jump.
        pressPoint = point;
        dragged = 1;
    }
    // The picture follows the stylus: moving it 30 to the left of the drag's start puts the origin
    // 30 to the right of where it was at the press.
    MoveScrollBars(i16(originAtPress.x - point.x + pressPoint.x),
                   i16(originAtPress.y - point.y + pressPoint.y));
    return true;
}

bool ScrollView::StylusUp(StylusEvent&)
{
    if (dragged)
    {
        dragged = 0;
        return true;
    }
    if (!scrolling)
        return !allowTapDrag;
    scrolling = 0;
    // All directions are cleared, including those a held arrow key set.
    up = down = left = right = 0;
    Invalidate();
    return true;
}

bool ScrollView::StylusDoubleTap(StylusEvent&)
{
    // A double tap is taken only while scrolling.
    return scrolling != 0;
}
