/*
 * Keeps a copy of a scroll view's surface, scaled down by a whole factor, and draws it with frames
 * that mark the part the view shows. Attach connects the view's events to the actions the
 * constructor registers. "Load" requests a layout, in which Layout picks the factor and size and
 * OnResize sizes the copies. "Update" hands the view's last redrawn rectangle to UpdateArea, which
 * averages blocks into the plain and darkened copies, and "Scroll" only repaints. DrawLook blits
 * the copies, and stylus presses and moves turn positions on the copy into scroll bar positions of
 * the view.
 */
#include "app/views/MiniView.h"

#include "app/views/ScrollView.h"
#include "foundation/datatree/Node.h"
#include "media/canvas/BlockCanvas.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "ui/components/Frame.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/region/Region.h"

namespace
{
// How much the part the view does not show is darkened, on each channel.
constexpr u8 Darkening = 32;

i16 Smaller(i16 a, i16 b)
{
    return a < b ? a : b;
}
} // namespace

// The watch starts without a view; Attach replaces it with one made from the attached view.
MiniView::MiniView(Frame* parent, const Node& node)
    : Component(parent, node), view(std::make_unique<ComponentWatch>(nullptr)), margin(node.GetShort(0, 0))
{
    // The actions are registered by name so that Attach can find them and connect the view's
    // events to them.
    AddAction(new MethodAction<MiniView>("UpdateView", this, &MiniView::UpdateView));
    AddAction(new MethodAction<MiniView>("UpdateRedrawn", this, &MiniView::UpdateRedrawn));
    AddAction(new MethodAction<MiniView>("AlignView", this, &MiniView::AlignView));
    SetAlign(alCenter);
}

MiniView::~MiniView() = default;

ScrollView* MiniView::View() const
{
    return static_cast<ScrollView*>(view->Get());
}

ScrollView* MiniView::LoadedView() const
{
    ScrollView* shown = View();
    // Every layout, update, drawing and stylus path goes through this, so a view that has not
    // loaded its picture is treated like none.
    return shown && shown->IsPictureLoaded() ? shown : nullptr;
}

void MiniView::Attach(ScrollView* newView)
{
    view = std::make_unique<ComponentWatch>(newView);
    // Attaching null leaves the mini view without a view: it draws nothing and takes no stylus
    // input.
    if (!newView)
        return;
    // Each of the view's events is connected only where the view has it.
    if (Event* load = newView->FindEvent("Load"))
        load->Connect(FindAction("AlignView"));
    if (Event* update = newView->FindEvent("Update"))
        update->Connect(FindAction("UpdateRedrawn"));
    if (Event* scroll = newView->FindEvent("Scroll"))
        scroll->Connect(FindAction("Invalidate"));
}

void MiniView::Layout(Rect& remaining)
{
    const ScrollView* shown = LoadedView();
    const i16 w = remaining.Width();
    const i16 h = remaining.Height();
    // Without a loaded view, or below LeastArea either way, the size stays as it was and only the
    // base layout runs.
    if (shown && w >= LeastArea && h >= LeastArea)
    {
        // The room is the area less the margin and the one-pixel frame on each side; a width of
        // 200 with margin 4 leaves 200 - 8 - 2 = 190.
        const i32 roomWidth = i32(w) - 2 * margin - 2;
        const i32 roomHeight = i32(h) - 2 * margin - 2;
        const i32 p = shown->PictureWidth();
        const i32 q = shown->PictureHeight();
        // The least k from 2 with P / k <= room either way: P / k <= R holds from k = P / (R + 1) + 1.
        // No factor fits a negative room.
        if (roomWidth >= 0 && roomHeight >= 0)
        {
            // Example: a picture 1000 x 600 in a room 190 x 150 gives 1000 / 191 + 1 = 6 and 600 /
            // 151 + 1 = 4, so k = 6 (1000 / 6 = 166 fits, 1000 / 5 = 200 does not) and the size is
            // 168 x 102.
            i32 k = FirstFactor;
            if (p / (roomWidth + 1) + 1 > k)
                k = p / (roomWidth + 1) + 1;
            if (q / (roomHeight + 1) + 1 > k)
                k = q / (roomHeight + 1) + 1;
            const Size newSize(i16(p / k + 2), i16(q / k + 2));
            // A new factor at the same size still changes every block, so the copy is worked out
            // again; a new size does that through OnResize.
            const bool refactored = k != factor;
            factor = i16(k);
            if (!newSize.Equals(size))
            {
                size = newSize;
                OnResize();
                // The parent repaints so that the area the old size covered is drawn again.
                if (parent)
                    parent->Invalidate();
            }
            else if (refactored)
                UpdateView();
        }
    }
    Component::Layout(remaining);
}

void MiniView::OnResize()
{
    // The copies leave out the frame: a size of 168 x 102 gives copies of 166 x 100.
    const Size copySize(i16(size.width - 2), i16(size.height - 2));
    // The darkened copy lives only beside the copy; without room for it the repaint darkens through
    // the filter.
    if (!miniSurface.Resize(copySize) || !darkSurface.Resize(copySize))
        darkSurface.Clear();
    UpdateView();
}

void MiniView::UpdateView()
{
    // This rectangle starts at the origin and is the largest an i16 allows; UpdateArea cuts it to
    // the blocks the surface and the copy hold, so every block is worked out.
    UpdateArea(Rect(0x7FFF, 0x7FFF));
}

void MiniView::UpdateRedrawn()
{
    if (const ScrollView* shown = LoadedView())
        UpdateArea(shown->LastRedrawn());
}

void MiniView::UpdateArea(const Rect& area)
{
    const ScrollView* shown = LoadedView();
    // A view that has not drawn yet has nothing in its surface to copy.
    if (!shown || !shown->IsDrawn() || !miniSurface.HasPixels() || area.IsEmpty())
        return;
    const BlockCanvas& source = shown->Surface();
    const i32 k = factor;
    const i32 width = miniSurface.Width();
    const i32 height = miniSurface.Height();
    // A copy sized for another picture (the view reloaded before the layout) takes only the blocks
    // that lie in the surface.
    const i32 columns = source.HasPixels() ? Smaller(i16(width), i16(source.Width() / k)) : 0;
    const i32 rows = source.HasPixels() ? Smaller(i16(height), i16(source.Height() / k)) : 0;
    // The blocks the area touches, from the one holding its first pixel to the one holding its last.
    const i32 firstColumn = area.Left() > 0 ? area.Left() / k : 0;
    const i32 firstRow = area.Top() > 0 ? area.Top() / k : 0;
    const i32 endColumn = Smaller(i16(columns), i16((i32(area.Left()) + area.Width() - 1) / k + 1));
    const i32 endRow = Smaller(i16(rows), i16((i32(area.Top()) + area.Height() - 1) / k + 1));
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;
    // Each channel's sum is divided by the k * k pixels of the block, truncating; with k = 6 a
    // block sums 36 pixels.
    const u32 divisor = u32(k * k);
    // What the shared subtract filter does to each pixel, kept beside the copy.
    SubFilter darkening(Color(Darkening, Darkening, Darkening));
    const bool keepDark = darkSurface.HasPixels();
    for (i32 y = firstRow; y < endRow; ++y)
    {
        u16* out = miniSurface.PixelAddress(0, i16(y));
        u16* dark = keepDark ? darkSurface.PixelAddress(0, i16(y)) : nullptr;
        for (i32 x = firstColumn; x < endColumn; ++x)
        {
            u32 red = 0;
            u32 green = 0;
            u32 blue = 0;
            for (i32 row = 0; row < k; ++row)
            {
                // Each row of a block starts at pixel column x * k of picture row y * k + row, and
                // the block's k pixels follow it.
                const u16* in = source.PixelAddress(i16(x * k), i16(y * k + row));
                for (i32 column = 0; column < k; ++column)
                {
                    const u16 pixel = in[column];
                    red += Color::RedOf(pixel);
                    green += Color::GreenOf(pixel);
                    blue += Color::BlueOf(pixel);
                }
            }
            out[x] = Color::Pack(u8(red / divisor), u8(green / divisor), u8(blue / divisor));
            if (dark)
            {
                // The darkened pixel starts from the averaged one, so both copies hold the same
                // block.
                dark[x] = out[x];
                darkening.ApplyPixel(dark[x]);
            }
        }
    }
    // Inside the one-pixel frame.
    InvalidateRect(
        Rect(i16(firstColumn + 1), i16(firstRow + 1), i16(endColumn - firstColumn), i16(endRow - firstRow)));
}

void MiniView::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    const ScrollView* shown = LoadedView();
    if (!canvas || !shown)
        return;
    const i16 w = size.width;
    const i16 h = size.height;
    const i16 k = factor;
    canvas->SetPenColor(Color::black);
    canvas->FrameRect(Rect(w, h));

    // The white frame's size is the part of the picture the view shows, rounded to the nearest
    // whole block and never wider than the copy: a view 320 wide with k = 6 gives (320 + 3) / 6 =
    // 53.
    const i16 a = Smaller(shown->Width(), shown->PictureWidth());
    const i16 b = Smaller(shown->Height(), shown->PictureHeight());
    const i16 vw = Smaller(i16((a + k / 2) / k), i16(w - 2));
    const i16 vh = Smaller(i16((b + k / 2) / k), i16(h - 2));
    // When the view shows the whole picture, nothing is darkened and no white frame is drawn.
    const bool whole = vw == w - 2 && vh == h - 2;
    SubFilter* darken = whole ? nullptr : GraphicsManager::Defaults().sub;
    const Point corner = canvas->OriginRef();
    const Point& scroll = shown->ScrollOrigin();
    // The frame's position truncates the scroll origin and adds one for the black frame; with k =
    // 6 an origin of (120, 60) puts it at (21, 11).
    const Rect visible(i16(scroll.x / k + 1), i16(scroll.y / k + 1), vw, vh);
    if (darken && darkSurface.HasPixels())
    {
        // The copy where the view looks and the darkened copy around it; the black frame stays
        // black, as darkening leaves it.
        const Rect inside(1, 1, i16(w - 2), i16(h - 2));
        // The region is everything inside the black frame except the white frame's rectangle; its
        // parts come from the darkened copy, moved back by one since the copies start inside the
        // frame.
        Region outside(inside);
        outside.Subtract(visible);
        for (u16 i = 0; i < outside.Count(); ++i)
        {
            const Rect& part = *outside.Get(i);
            canvas->Blit(darkSurface, part.OffsetBack(Point(1, 1)), corner.Plus(part.Origin()));
        }
        const Rect looked = Rect::Intersection(visible, inside);
        canvas->Blit(miniSurface, looked.OffsetBack(Point(1, 1)), corner.Plus(looked.Origin()));
        canvas->SetPenColor(Color::white);
        canvas->FrameRect(visible);
        return;
    }
    // Without a darkened copy the whole copy goes down first, then the white frame, then the
    // darkening over the rest.
    canvas->Blit(miniSurface, Rect(miniSurface.Width(), miniSurface.Height()), corner.Plus(Point(1, 1)));
    if (whole)
        return;
    canvas->SetPenColor(Color::white);
    canvas->FrameRect(visible);
    if (!darken)
        return;
    // Without the darkened copy (no room for it) the filter darkens what lies outside.
    darken->SetColor(Color(Darkening, Darkening, Darkening));
    canvas->SetFilter(darken);
    Region outside(Rect(w, h));
    outside.Subtract(visible);
    for (u16 i = 0; i < outside.Count(); ++i)
        canvas->FillRect(*outside.Get(i));
    canvas->SetFilter(nullptr);
}

Point MiniView::ToCopy(const Point& position) const
{
    // The position goes from the screen to the form, then to the mini view, then past the frame:
    // the copy's pixel (0, 0) is the mini view's (1, 1).
    Point local = position;
    if (form)
        local.Subtract(form->TopLeft());
    local.Subtract(origin);
    local.Subtract(Point(1, 1));
    return local;
}

bool MiniView::StylusDown(StylusEvent& event)
{
    const ScrollView* shown = LoadedView();
    if (!shown)
        return false;
    const i16 k = factor;
    // This rectangle is in copy coordinates and truncates its size, unlike the frame that DrawLook
    // draws.
    const Rect visible(i16(shown->ScrollOrigin().x / k), i16(shown->ScrollOrigin().y / k),
                       i16(shown->Width() / k), i16(shown->Height() / k));
    stylusPoint = ToCopy(event.Position());
    // Inside the frame the grab keeps the stylus's place in it, so the press alone does not move
    // the view: with k = 6 and origin (120, 60) the frame lies at (20, 10), a press at (25, 14)
    // grabs at (5, 4), and ScrollTo asks for (120, 60) again.
    if (visible.Contains(stylusPoint))
        grabOffset = stylusPoint.Minus(visible.Origin());
    else
        grabOffset = Point(i16(visible.Width() / 2), i16(visible.Height() / 2));
    ScrollTo();
    return true;
}

bool MiniView::StylusMove(StylusEvent& event)
{
    if (!LoadedView())
        return false;
    stylusPoint = ToCopy(event.Position());
    ScrollTo();
    return true;
}

void MiniView::ScrollTo()
{
    // The frame's wanted corner on the copy, times k, is the new scroll origin; MoveScrollBars
    // fires the owner's scroll event once, and only when a bar moved.
    if (ScrollView* shown = LoadedView())
        shown->MoveScrollBars(i16((stylusPoint.x - grabOffset.x) * factor),
                              i16((stylusPoint.y - grabOffset.y) * factor));
}
