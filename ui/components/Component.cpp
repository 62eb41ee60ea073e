/*
 * Gives every component the behavior it shares: joining a frame, placing itself by its alignment,
 * asking its form for repaints, showing, hiding, selection, timers and binding children after a
 * record loads. Geometry flows from the frame's call to Layout into area, topLeft, size, origin
 * and visibleRect, which InvalidateRect, Redraw, ScreenRect and ScrollIntoView then read. Each
 * path that fires an event or calls a handler holds a ComponentWatch and stops once the component
 * is gone, since a handler may delete it. UpdateLook does nothing until the component's form has a
 * style.
 */
#include "ui/components/Component.h"

#include "foundation/datatree/Node.h"
#include "foundation/text/String.h"
#include "ui/actions/Action.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/components/ChildBindings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/components/Frame.h"
#include "ui/components/SelectionGroup.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "ui/looks/Style.h"
#include "ui/timers/MethodTimer.h"

#include <cstring>

namespace
{
bool SameText(const char* a, const char* b)
{
    // A null on either side never matches, so an unnamed component is never IsNamed, not even for
    // null.
    return a && b && (a == b || std::strcmp(a, b) == 0);
}
} // namespace

Component::Component(Frame* parent, Alignment align)
{
    this->align = align;
    Attach(parent);
}

Component::Component(Frame* parent, i16 width, i16 height, Alignment align) : size(width, height)
{
    this->align = align;
    Attach(parent);
}

Component::Component(Frame* parent, i16 x, i16 y, i16 width, i16 height) : topLeft(x, y), size(width, height)
{
    Attach(parent);
}

Component::Component(Frame* parent, const Node& node) : name(node.GetName())
{
    const Node* classProperty = node.FindProperty("Class");
    // Only the first text of the "Class" property counts; without one, the node's type is the
    // class name.
    className = classProperty && classProperty->GetText(0) ? classProperty->GetText(0) : node.GetType();
    Attach(parent);
}

// With no parent, the component keeps a null form and an empty area. With a parent, form and area
// are copied once here and change later only through SetForm and Layout.
void Component::Attach(Frame* newParent)
{
    if (!newParent)
        return;
    parent = newParent;
    parent->AddChild(this);
    form = parent->GetForm();
    area = parent->ClientRect();
}

Component::~Component()
{
    ComponentWatch::Forget(this);
    if (parent)
    {
        if (visible)
            Hide();
        // The parent is tested again because Hide fires "Hide" and OnHide, whose handlers run
        // before the component leaves its frame.
        if (parent)
            parent->RemoveChild(this);
        parent = nullptr;
    }
    // A form is itself a component, so it must not remove itself from its own child list.
    if (form && static_cast<Component*>(form) != this)
        form->RemoveChild(this);
    if (Application* application = Application::Current())
        application->ForgetObject(static_cast<const Component*>(this));
    KillTimer();
    // A look that is the component's own is cleared before it is deleted, so look never points at
    // freed memory.
    if (look == ownLook)
        look = nullptr;
    delete ownLook;
    ownLook = nullptr;
    actions.DeleteAll();
    defaultEvent = nullptr;
    events.DeleteAll();
}

void Component::SetAlign(Alignment value)
{
    if (value == align)
        return;
    align = value;
    if (parent)
        parent->Relayout();
}

void Component::Layout(Rect& remaining)
{
    const Size before = size;
    area = remaining;
    // A hidden item leaves remaining untouched, so a hidden docked item gives up no strip to its
    // later siblings. Its area is still recorded.
    if (!visible)
    {
        visibleRect = Rect();
        return;
    }
    const i32 areaWidth = area.Width();
    const i32 areaHeight = area.Height();
    // With remaining at (0,0) 100x80 and size 40x20, alTop gives topLeft (0,0), width 100 and
    // remaining (0,20) 100x60. alBottom gives topLeft (0,60) and remaining 100x60. alCenter gives
    // topLeft (30,30) and leaves remaining as it was.
    switch (align)
    {
    case alNone:
        break;
    case alFrame:
    case alClient:
        topLeft.Set(0, 0);
        size = area.Size();
        break;
    case alCenter:
        topLeft.Set(i16((areaWidth - size.width) / 2), i16((areaHeight - size.height) / 2));
        break;
    case alTop:
        topLeft.Set(0, 0);
        size.width = i16(areaWidth);
        remaining.origin.y = i16(remaining.origin.y + size.height);
        remaining.size.height = i16(remaining.size.height - size.height);
        break;
    case alBottom:
        topLeft.Set(0, i16(areaHeight - size.height));
        size.width = i16(areaWidth);
        remaining.size.height = i16(remaining.size.height - size.height);
        break;
    case alLeft:
        topLeft.Set(0, 0);
        size.height = i16(areaHeight);
        remaining.origin.x = i16(remaining.origin.x + size.width);
        remaining.size.width = i16(remaining.size.width - size.width);
        break;
    case alRight:
        topLeft.Set(i16(areaWidth - size.width), 0);
        size.height = i16(areaHeight);
        remaining.size.width = i16(remaining.size.width - size.width);
        break;
    }
    size.ClampNegative();
    origin = topLeft.Plus(area.Origin());
    visibleRect = Rect(origin, size);
    if (parent)
    {
        // Only the undocked kinds can reach past their offered area; the docked kinds were fitted
        // to it above.
        if (align == alNone || align == alCenter)
            visibleRect.Intersect(area);
        // This moves from the frame's coordinates to the form's surface: shift is the frame's
        // origin less its scroll offset.
        const Point shift = parent->Origin().Minus(parent->ScrollOffset());
        visibleRect.Offset(shift);
        origin.Offset(shift);
        visibleRect.Intersect(parent->VisibleRect());
    }
    // "Resize" fires only when the size differs from the one before this call, and OnResize is
    // skipped if a handler destroyed the component.
    if (!size.Equals(before))
    {
        ComponentWatch self(this);
        FireEvent("Resize");
        if (self)
            OnResize();
    }
}

void Component::RequestLayout()
{
    // A docked item's strip decides the area left for the siblings after it, so the frame lays out
    // again from this item on. Any other item lays itself out again in a copy of its stored area.
    if (parent && IsDockedOrFrame())
        parent->LayoutChildren(this);
    else
    {
        Rect own = area;
        Layout(own);
    }
}

void Component::SetCaption(const char* text)
{
    if (text == caption || SameText(text, caption))
        return;
    caption = text;
    CaptionChanged();
}

void Component::ForceCaption(const char* text)
{
    // Clearing the pointer first makes any non-null text differ from the stored one, so
    // CaptionChanged runs.
    caption = nullptr;
    SetCaption(text);
}

bool Component::TakeBounds(const Point& newTopLeft, const Size& newSize, const ComponentWatch& self)
{
    // The new bounds are stored before "Resize" fires, so handlers already see them. Without a
    // size change it reports true and never reads the watch.
    const bool resized = !newSize.Equals(size);
    topLeft = newTopLeft;
    size = newSize;
    if (!resized)
        return true;
    FireEvent("Resize");
    if (!self)
        return false;
    OnResize();
    return self.Alive();
}

void Component::SetBounds(const Point& newTopLeft, const Size& newSize)
{
    // Either dimension below zero collapses both, so (-5, 10) becomes 0x0, not 0x10.
    if (newSize.width < 0 || newSize.height < 0)
    {
        SetBounds(newTopLeft, Size(0, 0));
        return;
    }
    if (newTopLeft.Equals(topLeft) && newSize.Equals(size))
        return;
    ComponentWatch self(this);
    // The old visibleRect is kept because layout replaces it. The frame repaints that place after
    // it is turned from form coordinates into the frame's own by taking away the frame's origin.
    const Rect covered = visibleRect;
    if (!TakeBounds(newTopLeft, newSize, self))
        return;
    if (visible && parent)
        parent->InvalidateRect(covered.OffsetBack(parent->Origin()));
    RequestLayout();
    if (!self)
        return;
    if (parent && IsDockedOrFrame())
        parent->Invalidate();
    else
        Invalidate();
}

bool Component::IsTransparent() const
{
    return look && look->IsTransparent();
}

Component* Component::FindChild(const char*, const char*) const
{
    return nullptr;
}

void Component::CollectChildren(PointerArray<Component>&, const char*, bool) const {}

bool Component::Contains(const Component* component) const
{
    return component == this;
}

void Component::Show()
{
    if (visible)
        return;
    ComponentWatch self(this);
    visible = 1;
    FireEvent("Show");
    if (!self)
        return;
    RequestLayout();
    if (!self)
        return;
    OnShow();
    if (!self)
        return;
    // A docked item moves its siblings, so the frame repaints the whole offered area. Taking away
    // the scroll offset turns that area into the frame's coordinates.
    if (parent && IsDockedOrFrame())
        parent->InvalidateRect(area.OffsetBack(parent->ScrollOffset()));
    else
        Invalidate();
}

void Component::Hide()
{
    if (!visible)
        return;
    ComponentWatch self(this);
    visible = 0;
    FireEvent("Hide");
    if (!self)
        return;
    OnHide();
    if (!self)
        return;
    if (IsDockedOrFrame())
    {
        // A docked item is laid out first so its siblings take its strip, and only then is its old
        // area repainted.
        RequestLayout();
        if (self && parent)
            parent->InvalidateRect(area.OffsetBack(parent->ScrollOffset()));
    }
    else
    {
        // Here the repaint must come before the layout. While hidden, Redraw hands the still-set
        // visibleRect to the frame, and the layout that follows empties visibleRect, after which
        // Redraw would do nothing.
        Invalidate();
        if (self)
            RequestLayout();
    }
}

void Component::PaintRect(const Rect& rect)
{
    if (visible && !rect.IsEmpty() && form)
        form->PaintComponent(this, rect);
}

void Component::InvalidateRect(const Rect& rect)
{
    if (visibleRect.IsEmpty() || !visible || rect.IsEmpty())
        return;
    // Such a component cannot repaint its area alone, so it hands the rectangle to its frame. The
    // offset is topLeft plus the area's corner less the scroll offset: topLeft (5,5), area corner
    // (0,20) and scroll (0,10) move (0,0) to (5,15).
    if (parent && (IsTransparent() || (form && form->IsTransparent()) || IsOverlapped()))
    {
        Rect moved = rect.OffsetBy(topLeft.Plus(area.Origin()).Minus(parent->ScrollOffset()));
        parent->InvalidateRect(moved);
        return;
    }
    // The form's request is clipped to the component's own bounds.
    if (form)
        form->AddPaintRequest(this, Rect::Intersection(rect, Rect(size)));
}

void Component::Redraw()
{
    if (visibleRect.IsEmpty())
        return;
    if (visible)
        InvalidateRect(Rect(size));
    else if (parent)
        parent->InvalidateRect(visibleRect.OffsetBack(parent->Origin()));
}

void Component::RefreshRect(const Rect& rect)
{
    ComponentWatch self(this);
    InvalidateRect(rect);
    if (self)
        Update();
}

void Component::Update()
{
    if (form)
        form->PaintPendingOf(this);
}

void Component::Loaded()
{
    // The look is attached before loaded is set; from then on SetClassName refreshes the look
    // itself.
    UpdateLook();
    loaded = 1;
}

void Component::ClearLists()
{
    events.Compact();
    actions.Compact();
}

void Component::SetForm(Form* newForm)
{
    form = newForm;
}

void Component::DrawLook()
{
    if (!look)
        return;
    look->Apply(*this);
    look->Draw(*this);
}

bool Component::KeyDown(KeyEvent&)
{
    return false;
}

bool Component::KeyUp(KeyEvent&)
{
    return false;
}

bool Component::Char(CharEvent&)
{
    return false;
}

bool Component::StylusDown(StylusEvent&)
{
    if (Group() && enabled && !selected)
    {
        Select();
        return true;
    }
    return false;
}

bool Component::StylusUp(StylusEvent&)
{
    return false;
}

bool Component::StylusMove(StylusEvent&)
{
    return false;
}

bool Component::StylusTap(StylusEvent&)
{
    return false;
}

bool Component::StylusDoubleTap(StylusEvent&)
{
    return false;
}

bool Component::StylusHold(StylusEvent&)
{
    return false;
}

bool Component::StylusDrag(StylusEvent&)
{
    return false;
}

void Component::SetSelected(bool flag)
{
    // The flag is stored as 0 or 1, so comparing it against the bool avoids a needless
    // OnSelectionChanged and "Select".
    if ((selected != 0) == flag)
        return;
    selected = flag ? 1 : 0;
    ComponentWatch self(this);
    OnSelectionChanged();
    if (self)
        FireEvent("Select");
}

void Component::Select()
{
    if (SelectionGroup* group = Group())
        group->Set(this);
    else
        SetSelected(true);
}

void Component::OnSelectionChanged()
{
    Invalidate();
}

Component* Component::LoadFrom(const Node& node)
{
    Load(node);
    return this;
}

const ChildBindings Component::Bindings;

bool Component::LoadAndBind(const Node& node, const ChildBindings& bindings)
{
    // A failed check still leaves the component loaded and attached to its frame. Only the form is
    // marked, and BindChildren never runs.
    Load(node);
    if (!bindings.CheckAndBind(*this))
    {
        if (form)
            form->MarkIncomplete();
        return false;
    }
    BindChildren();
    return true;
}

Component* Component::Realize()
{
    Loaded();
    return this;
}

bool Component::IsNamed(const char* text) const
{
    return SameText(name, text);
}

bool Component::IsClass(const char* text) const
{
    return SameText(className, text);
}

void Component::SetClassName(const char* text)
{
    className = text;
    if (loaded)
        UpdateLook();
}

Rect Component::ScreenRect() const
{
    return form ? visibleRect.OffsetBy(form->TopLeft()) : visibleRect;
}

bool Component::IsVisible(bool deep) const
{
    if (!visible)
        return false;
    return !deep || !parent || parent->IsVisible(true);
}

bool Component::IsEnabled(bool deep) const
{
    if (!enabled)
        return false;
    return !deep || !parent || parent->IsEnabled(true);
}

void Component::SetEnabled(bool flag)
{
    if ((enabled != 0) == flag)
        return;
    enabled = flag ? 1 : 0;
    EnabledChanged();
}

void Component::SetVisible(bool flag)
{
    if (flag)
        Show();
    else
        Hide();
}

void Component::UpdateLook()
{
    Style* style = form ? form->GetStyle() : nullptr;
    if (!style)
        return;
    // Once the component's own look is in place, the style's look for the class never replaces it.
    if (ownLook && look == ownLook)
        return;
    Look* candidate = ownLook ? ownLook : style->FindLook(className);
    // An unchanged look costs no relayout and no ApplyLook.
    if (candidate == look)
        return;
    look = candidate;
    ComponentWatch self(this);
    RequestLayout();
    if (self)
        ApplyLook();
}

bool Component::IsOverlapped() const
{
    return parent && parent->Overlaps(this, this);
}

Component* Component::FindAncestor(const char* ancestorName)
{
    for (Component* component = this; component; component = component->parent)
        if (component->IsNamed(ancestorName))
            return component;
    return nullptr;
}

void Component::SetTimer(u32 periodMs)
{
    if (timer)
        timer->SetPeriod(periodMs);
    else
        timer = new MethodTimer<Component>(periodMs, true, this, &Component::OnTimer);
}

void Component::KillTimer()
{
    if (!timer)
        return;
    Timer* released = timer;
    // The member is cleared before Release, so a KillTimer reached again meanwhile returns at
    // once.
    timer = nullptr;
    released->Release();
}

void Component::ScrollIntoView()
{
    if (!parent)
        return;
    const Margins& border = parent->Border();
    // distance is the offset from the frame's inner corner, inside its border. A negative distance
    // scrolls back by exactly that much.
    Point distance = origin.Minus(parent->Origin()).Minus(Point(border.leftTop.width, border.leftTop.height));
    Point scroll = parent->ScrollOffset();
    if (distance.x < 0)
        scroll.x = i16(scroll.x + distance.x);
    if (distance.y < 0)
        scroll.y = i16(scroll.y + distance.y);
    // With frame width 100, border 2+2 and distance.x 90, a 20-wide component gives 90+20-100+4 =
    // 14, so the frame scrolls 14 further right.
    const i32 beyondX = i32(distance.x) + size.width - parent->Width() + border.Horizontal();
    const i32 beyondY = i32(distance.y) + size.height - parent->Height() + border.Vertical();
    if (beyondX > 0)
        scroll.x = i16(scroll.x + beyondX);
    if (beyondY > 0)
        scroll.y = i16(scroll.y + beyondY);
    parent->ScrollTo(scroll);
}

void Component::AppendPath(String& text) const
{
    if (parent)
    {
        // Recursion writes the outermost name first, and a missing name shows as "?": a label
        // without a name in frame Bar on form Main gives "Main.Bar.?".
        parent->AppendPath(text);
        text.AppendChar('.');
    }
    text.Append(name ? name : "?");
}
