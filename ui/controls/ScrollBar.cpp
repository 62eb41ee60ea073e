/*
 * Manages a scroll bar's range, position and slider geometry. ApplyLook takes the side from the
 * look and rebuilds both arrow buttons, which run the DecPosition and IncPosition actions
 * registered in Construct. ApplyLook, SetRange and OnResize then recompute the track and slider
 * through UpdateBar and ComputeSlider. Buttons, page presses and SetPosition move the position,
 * repaint and fire the default event. A drag moves the slider directly and derives the position
 * from it. ComponentWatch checks follow each call that might delete the bar, and the destructor
 * unbinds a bound ScrollFrame.
 */
#include "ui/controls/ScrollBar.h"

#include "foundation/datatree/Node.h"
#include "media/pictures/Bitmap.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/Button.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/ScrollBarLook.h"

#include <cstring>

namespace
{
// The thickness of a bar whose look is of another kind.
constexpr i16 DefaultSide = 15;

// Saturates a 32-bit result into the 16-bit fields, so 40000 becomes 32767 instead of wrapping.
i16 Clamp16(i32 value)
{
    return value > 32767 ? i16(32767) : value < -32768 ? i16(-32768) : i16(value);
}
} // namespace

ScrollBar::ScrollBar(Frame* parent, Alignment align) : Frame(parent, align)
{
    className = "ScrollBar";
    Construct();
}

ScrollBar::ScrollBar(Frame* parent, const Node& node) : Frame(parent, node)
{
    // The header's Align is read here, before Construct derives the orientation from it.
    SetAlign(node.GetAlignment(0, alNone));
    Construct();
    // A missing Step property yields the empty node's default of 1.
    step = Clamp16(node.FindPropertyOrEmpty("Step")->GetInteger(0, 1));
    autoShow = node.PropertyBoolean("AutoShow", true) ? 1 : 0;
    if (const Node* property = node.FindProperty("ScrollFrame"))
    {
        // Only what exists now is found: a frame written after the bar binds it with ".ScrollBar".
        Component* found = parent ? parent->FindComponent(property->GetText(0)) : nullptr;
        if (auto* frame = dynamic_cast<ScrollFrame*>(found))
            frame->SetScrollBar(this);
        else
            LoadWarnings::Note(LoadProblem::UnresolvedPath, *this, nullptr, property->GetText(0));
    }
}

ScrollBar::~ScrollBar()
{
    // Unbinds the frame only while it still points at this bar, so a frame since bound to another
    // bar is left alone.
    if (boundFrame && boundFrame->GetScrollBar() == this)
        boundFrame->ForgetScrollBar();
    boundFrame = nullptr;
}

void ScrollBar::Construct()
{
    orientation = OrientationOf(align);
    AddAction(new MethodAction<ScrollBar>("DecPosition", this, &ScrollBar::StepBack));
    AddAction(new MethodAction<ScrollBar>("IncPosition", this, &ScrollBar::StepForward));
}

ScrollBarOrientation ScrollBar::OrientationOf(Alignment align)
{
    return align == alTop || align == alBottom ? sbHorizontal : sbVertical;
}

const ScrollBarLook* ScrollBar::GetScrollBarLook() const
{
    if (!look || std::strcmp(look->Kind(), ScrollBarLook::KindName) != 0)
        return nullptr;
    return static_cast<const ScrollBarLook*>(look);
}

i16 ScrollBar::Length() const
{
    return orientation == sbHorizontal ? size.width : size.height;
}

i16 ScrollBar::Along(const Point& point) const
{
    Point local = point;
    if (form)
        local.Subtract(form->TopLeft());
    local.Subtract(origin);
    return orientation == sbHorizontal ? local.x : local.y;
}

Button* ScrollBar::MakeButton(::Bitmap* picture, Alignment dock, const char* actionName)
{
    Button* button = picture ? static_cast<Button*>(new BitmapButton(this, 0, 0, picture, true, false))
                             : new Button(this, 0, 0, side, side, btRepeat);
    button->Realize();
    button->SetType(btRepeat);
    button->ConnectDefault(FindAction(actionName));
    button->SetAlign(dock);
    return button;
}

void ScrollBar::ApplyLook()
{
    const ScrollBarLook* barLook = GetScrollBarLook();
    // The track is the length between the two buttons: a vertical bar 200 high with side 15 has a
    // track of 170.
    side = barLook ? barLook->Size() : DefaultSide;
    track = i16(Length() - 2 * side);
    // Deleting the old buttons may destroy the bar itself; the watch reports that, and the bar is
    // not touched afterwards.
    ComponentWatch self(this);
    delete decButton;
    delete incButton;
    decButton = incButton = nullptr;
    if (!self)
        return;
    ScrollBarLook::Pictures none;
    // A look of another kind gives an empty picture set, so both buttons become plain side x side
    // buttons.
    const ScrollBarLook::Pictures& pictures = !barLook                      ? none
                                              : orientation == sbHorizontal ? barLook->Horizontal()
                                                                            : barLook->Vertical();
    const bool isHorizontal = orientation == sbHorizontal;
    // The dec button docks at the start (left or top), the inc button at the end (right or
    // bottom).
    decButton = MakeButton(pictures.decButton, isHorizontal ? alLeft : alTop, "DecPosition");
    incButton = MakeButton(pictures.incButton, isHorizontal ? alRight : alBottom, "IncPosition");
    if (isHorizontal)
        SetHeight(side);
    else
        SetWidth(side);
    if (self)
        UpdateBar();
}

void ScrollBar::OnResize()
{
    track = i16(Length() - 2 * side);
    ComputeSlider();
}

void ScrollBar::UpdateBar()
{
    // Without a look nothing is updated, so auto show never hides the bar.
    if (!look)
        return;
    // The arrows are enabled only while the range exceeds one page.
    const bool scrolls = maximum > page;
    if (decButton)
        decButton->SetEnabled(scrolls);
    if (incButton)
        incButton->SetEnabled(scrolls);
    ComponentWatch self(this);
    // A position past the new end is pulled back through SetPosition, which recomputes the slider,
    // repaints and fires. Otherwise only the slider is recomputed and repainted.
    if (maximum >= page && position > maximum - page)
        SetPosition(i16(maximum - page));
    else
    {
        ComputeSlider();
        Invalidate();
    }
    if (self && autoShow)
        UpdateAutoShow();
}

void ScrollBar::UpdateAutoShow()
{
    if (autoShow)
        SetVisible(maximum > page);
}

void ScrollBar::ComputeSlider()
{
    // A zero maximum is raised to 1, so the division below cannot divide by zero.
    if (maximum == 0)
        maximum = 1;
    // A page larger than the range leaves nothing to scroll, so there is no slider.
    if (page > maximum)
    {
        sliderLength = 0;
        sliderPosition = 0;
        return;
    }
    // The slider covers track x page / maximum, but never less than side: track 170, page 10 and
    // maximum 100 give 17.
    i32 length = i32(track) * page / maximum;
    if (length < side)
        length = side;
    sliderLength = Clamp16(length);
    // A page equal to the range puts the slider at the start. Otherwise it travels the free track
    // in proportion: position 45 of 90 with a slider of 17 gives 153*45/90 + 15 = 91.
    if (maximum == page)
        sliderPosition = side;
    else
        sliderPosition = Clamp16(i32(track - sliderLength) * position / (maximum - page) + side);
}

void ScrollBar::SetPosition(i16 newPosition)
{
    i32 value = newPosition;
    // The upper limit is applied first, so when the page exceeds the maximum the position ends at
    // 0.
    if (value > i32(maximum) - page)
        value = i32(maximum) - page;
    if (value < 0)
        value = 0;
    if (value == position)
        return;
    position = i16(value);
    ComputeSlider();
    // Invalidate may delete the bar; the watch skips the event in that case.
    ComponentWatch self(this);
    Invalidate();
    if (self)
        FireEvent(nullptr);
}

void ScrollBar::SetRange(i16 newMaximum, i16 newPage)
{
    if (newMaximum < 0)
        newMaximum = 0;
    if (newPage < 0)
        newPage = 0;
    if (newMaximum == maximum && newPage == page)
        return;
    maximum = newMaximum;
    page = newPage;
    // UpdateBar can fire the bar's event and so may delete the bar before the position is limited
    // again.
    ComponentWatch self(this);
    UpdateBar();
    if (self)
        SetPosition(position);
}

bool ScrollBar::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    // Children, such as the arrow buttons, get the press first.
    if (Frame::StylusDown(event))
        return true;
    if (!self)
        return false;
    dragging = 0;
    // With no slider, or a slider filling the whole track, a press on the track does nothing.
    if (sliderLength == 0 || sliderLength >= track)
        return false;
    const i16 along = Along(event.Position());
    // A press on the slider starts a drag and records where on the slider the stylus landed. A
    // press before or after it pages back or forward.
    dragging = along >= sliderPosition && along < sliderPosition + sliderLength ? 1 : 0;
    pressOffset = i16(along - sliderPosition);
    if (along < sliderPosition)
        SetPosition(i16(position - page));
    else if (along >= sliderPosition + sliderLength)
        SetPosition(i16(position + page));
    return true;
}

bool ScrollBar::StylusMove(StylusEvent& event)
{
    // While the stylus is captured, moves go to the frame's own handling instead of the drag.
    if (Captured())
        return Frame::StylusMove(event);
    if (!dragging)
        return true;
    i32 slider = i32(Along(event.Position())) - pressOffset;
    const i32 room = i32(track) - sliderLength;
    // The slider is kept between the buttons, from side up to side + track - sliderLength.
    if (slider > side + room)
        slider = side + room;
    if (slider < side)
        slider = side;
    ComponentWatch self(this);
    if (slider != sliderPosition)
    {
        sliderPosition = i16(slider);
        Refresh();
        if (!self)
            return true;
    }
    // A range changed in mid-drag, or a bar too short for its slider, leaves no room to map the
    // slider onto the range: the position stays.
    if (room <= 0 || sliderLength == 0 || maximum < page)
        return true;
    // The slider's offset is mapped back onto the range: room 153, slider at 91 and range 90 give
    // 90*76/153 = 44, rounded down.
    const i32 value = i32(maximum - page) * (sliderPosition - side) / room;
    if (value != position)
    {
        position = i16(value);
        FireEvent(nullptr);
    }
    return true;
}

bool ScrollBar::StylusUp(StylusEvent& event)
{
    if (Captured())
        return Frame::StylusUp(event);
    dragging = 0;
    return true;
}
