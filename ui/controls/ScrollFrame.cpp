/*
 * Ties a frame's scroll offset to a bound ScrollBar in both directions. The bar's default event
 * runs SyncScroll, which scrolls the frame to the bar's position times the unit. The frame's
 * Scroll and ClientChange events run UpdateScrollBar, which measures the docked content in units
 * and sets the bar's range and position. SetScrollBar moves the sync connection and the bar's back
 * pointer from the old bar to the new one. ComponentWatch checks follow each call that may fire
 * events and delete the frame or the bar.
 */
#include "ui/controls/ScrollFrame.h"

#include "foundation/datatree/Node.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/components/Spacer.h"
#include "ui/controls/ScrollBar.h"

#include <cstring>

namespace
{
i16 Clamp16(i32 value)
{
    return value > 32767 ? i16(32767) : value < -32768 ? i16(-32768) : i16(value);
}
} // namespace

ScrollFrame::ScrollFrame(Frame* parent) : Frame(parent, alClient)
{
    className = "ScrollFrame";
    Construct();
}

ScrollFrame::ScrollFrame(Frame* parent, i16 x, i16 y, i16 width, i16 height)
    : Frame(parent, x, y, width, height)
{
    className = "ScrollFrame";
    Construct();
}

ScrollFrame::ScrollFrame(Frame* parent, const Node& node) : Frame(parent, node)
{
    Construct();
}

ScrollFrame::~ScrollFrame()
{
    // Clears the bar's back pointer only while it still names this frame.
    if (bar && bar->boundFrame == this)
        bar->boundFrame = nullptr;
    bar = nullptr;
}

void ScrollFrame::Construct()
{
    AddAction(new MethodAction<ScrollFrame>("ScrollBack", this, &ScrollFrame::ScrollBack));
    AddAction(new MethodAction<ScrollFrame>("ScrollForward", this, &ScrollFrame::ScrollForward));
    // The sync action is kept so that SetScrollBar can disconnect it from a replaced bar.
    syncAction = AddAction(new MethodAction<ScrollFrame>("SyncScroll", this, &ScrollFrame::SyncScroll));
    Action* update =
        AddAction(new MethodAction<ScrollFrame>("UpdateScrollBar", this, &ScrollFrame::UpdateScrollBar));
    Connect("Scroll", update);
    Connect("ClientChange", update);
}

void ScrollFrame::Load(const Node& node)
{
    Frame::Load(node);
    // Docking decides the orientation first, and an explicit Type overrides it.
    if (align == alTop || align == alBottom)
        orientation = stHorizontal;
    else if (align == alLeft || align == alRight)
        orientation = stVertical;
    if (const Node* type = node.FindProperty("Type"))
    {
        const char* text = type->GetText(0);
        if (text && std::strcmp(text, "stHorizontal") == 0)
            orientation = stHorizontal;
        else if (text && std::strcmp(text, "stVertical") == 0)
            orientation = stVertical;
    }
    if (const Node* property = node.FindProperty("ScrollBar"))
    {
        ComponentWatch self(this);
        // The path is looked up from the frame itself. A failed lookup passes null, which unbinds
        // any current bar.
        auto* found = dynamic_cast<ScrollBar*>(FindComponent(property->GetText(0)));
        if (!found)
            LoadWarnings::Note(LoadProblem::UnresolvedPath, *this, nullptr, property->GetText(0));
        SetScrollBar(found);
        if (!self)
            return;
    }
    // Step defaults to the current unit, so a record without it keeps the unit but still updates
    // the bar.
    SetScrollUnit(Clamp16(node.FindPropertyOrEmpty("Step")->GetInteger(0, unit)));
}

void ScrollFrame::SetScrollBar(ScrollBar* newBar)
{
    // The old bar loses the sync connection and its back pointer before the new bar is bound.
    if (bar && bar != newBar)
    {
        if (Event* event = bar->DefaultEvent())
            event->Disconnect(syncAction);
        if (bar->boundFrame == this)
            bar->boundFrame = nullptr;
    }
    const bool changed = bar != newBar;
    bar = newBar;
    if (!bar)
        return;
    // Rebinding the same bar only updates it, without connecting the action a second time.
    if (changed)
    {
        bar->boundFrame = this;
        bar->ConnectDefault(syncAction);
    }
    UpdateScrollBar();
}

void ScrollFrame::SetScrollUnit(i16 newUnit)
{
    // A unit of 0 would divide by zero; a negative one would turn the range over.
    unit = newUnit < 1 ? i16(1) : newUnit;
    UpdateScrollBar();
}

void ScrollFrame::ScrollBack()
{
    if (bar)
        bar->StepBack();
}

void ScrollFrame::ScrollForward()
{
    if (bar)
        bar->StepForward();
}

void ScrollFrame::SyncScroll()
{
    if (!bar)
        return;
    // Bar position 7 with a unit of 10 scrolls the frame 70 pixels; the result saturates at 32767.
    const i16 offset = Clamp16(i32(unit) * bar->Position());
    ScrollTo(orientation == stVertical ? Point(0, offset) : Point(offset, 0));
}

i32 ScrollFrame::ContentLength() const
{
    const bool vertical = orientation == stVertical;
    const Alignment dock = vertical ? alTop : alLeft;
    i32 content = 0;
    // Only visible children count, but every spacer docked that way counts.
    for (const Component* child : Children())
        if (child->IsVisible() && child->Align() == dock)
            content += vertical ? child->Height() : child->Width();
    for (const Spacer* spacer : Spacers())
        if (spacer->Align() == dock)
            content += spacer->Size();
    return content;
}

void ScrollFrame::UpdateScrollBar()
{
    if (!bar)
        return;
    const bool vertical = orientation == stVertical;
    const i32 u = unit < 1 ? 1 : unit;
    const i32 scrolled = vertical ? ScrollOffset().y : ScrollOffset().x;
    const i32 avail =
        vertical ? i32(size.height) - Border().Vertical() : i32(size.width) - Border().Horizontal();
    const i32 content = ContentLength();
    // Both values are in units, rounded up: content 250, room 100 and unit 10 give a maximum of 25
    // and a page of 25 - 15 = 10, so positions run from 0 to 15.
    const i32 maximum = (content + u - 1) / u;
    const i32 page = maximum - (content - avail + u - 1) / u;
    ComponentWatch self(this);
    ComponentWatch watchBar(bar);
    bar->SetRange(Clamp16(maximum), Clamp16(page));
    if (!self || !watchBar || !bar)
        return;
    // The room inside the border decides, so that a frame with a border can show its last child.
    if (avail < content)
    {
        // The bar's event is suppressed while its position follows the frame's offset, so
        // SyncScroll does not scroll the frame back to a rounded position. The event is resumed
        // only if the bar still exists.
        Event* event = bar->DefaultEvent();
        if (event)
            event->Suppress();
        // The offset is rounded up to whole units: 73 pixels with a unit of 10 gives position 8.
        bar->SetPosition(Clamp16((scrolled + u - 1) / u));
        if (event && watchBar)
            event->Resume();
        if (!self)
            return;
        // A frame scrolled past the end of content that has since shrunk is scrolled back, so the
        // last part lines up with the bottom or right edge.
        if (avail + scrolled > content)
        {
            const i16 end = Clamp16(content - avail);
            ScrollTo(vertical ? Point(0, end) : Point(end, 0));
        }
    }
    else
        ScrollTo(Point(0, 0));
    // A hidden frame keeps its bar hidden even if auto show in SetRange showed it.
    if (self && bar && !IsVisible())
        bar->Hide();
}

void ScrollFrame::OnShow()
{
    if (!bar)
        return;
    ComponentWatch watchBar(bar);
    bar->UpdateAutoShow();
    if (watchBar)
        bar->Invalidate();
}

void ScrollFrame::OnHide()
{
    if (bar)
        bar->Hide();
}
