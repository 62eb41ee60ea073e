#pragma once

// The small overview of a scroll view: the whole picture scaled down by a whole factor k (2 or
// more), in a one-pixel black frame, with a white frame around the part the view shows and the rest
// darkened by 32 on each channel. A press inside the white frame grabs it and a drag moves it; a
// press outside jumps the frame's middle under the stylus. The map screen has one for the map, the
// battle screen one for the battle field. Registered as the control class "MiniView".
//
// It draws from the view's surface, never the picture itself: the scaled copy is worked out again
// only when the view reports a redraw ("Update"), and then only for the blocks the redrawn area
// touches, averaging each k x k block channel by channel (sums of 32 bits, so that any factor sums
// exactly); a scroll of the view only repaints the frames. A darkened twin of the copy is worked
// out with it, so that a repaint copies the darkened part rather than darkening it pixel by pixel.
// The view's "Load" lays the mini view out again, which chooses k: the least from 2 with which the
// scaled picture fits the offered area less twice the margin (value 0 of the record, unscaled) and
// the frame; the size becomes the scaled picture plus the frame, centred in the area.
//
// Until a view is attached and has loaded its picture the mini view keeps its record's size, draws
// nothing and takes no stylus input; k is 2 until the first layout with a loaded view.

#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "media/canvas/HeapCanvas.h"
#include "ui/components/Component.h"

#include <memory>

class ComponentWatch;
class ScrollView;

class MiniView : public Component
{
public:
    static constexpr i16 FirstFactor = 2;
    // The least client area, either way, in which the mini view sizes itself.
    static constexpr i16 LeastArea = 20;

    MiniView(Frame* parent, const Node& node);
    ~MiniView() override;

    void Layout(Rect& remaining) override;
    // The values of the record are the margin, not a position or an alignment.
    void ReadAlign(const Node&) override {}
    void DrawLook() override;
    void OnResize() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    // Shows the view: its "Load" lays the mini view out, its "Update" recomputes the scaled copy,
    // its "Scroll" repaints the mini view. The screens call it while loading.
    void Attach(ScrollView* view);
    // The scaled copy from the view's surface, then a repaint; nothing until the view has drawn.
    void UpdateView();
    // The same for the blocks that the rectangle (picture coordinates) touches.
    void UpdateArea(const Rect& area);

    ScrollView* View() const;
    i16 Margin() const { return margin; }
    i16 Factor() const { return factor; }
    const HeapCanvas& MiniSurface() const { return miniSurface; }
    // The copy as the part the view does not show looks: empty when there was no room for it.
    const HeapCanvas& DarkenedSurface() const { return darkSurface; }

private:
    void AlignView() { RequestLayout(); }
    // The view's "Update": the part it redrew last.
    void UpdateRedrawn();
    // The view, when it has loaded its picture; null otherwise.
    ScrollView* LoadedView() const;
    // The stylus position (screen coordinates) on the scaled copy.
    Point ToCopy(const Point& position) const;
    // Moves the view so that the grab point lies under the stylus.
    void ScrollTo();

    std::unique_ptr<ComponentWatch> view;
    i16 margin = 0;
    i16 factor = FirstFactor;
    HeapCanvas miniSurface;
    HeapCanvas darkSurface;
    Point stylusPoint;
    Point grabOffset;
};
