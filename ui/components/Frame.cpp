#include "ui/components/Frame.h"

#include "foundation/datatree/Node.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/components/Spacer.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"

#include <cstdlib>
#include <cstring>

namespace
{
bool PartIs(const char* part, size_t length, const char* text)
{
    return std::strlen(text) == length && std::memcmp(part, text, length) == 0;
}

bool IsText(const char* text, const char* literal)
{
    return text && std::strcmp(text, literal) == 0;
}

// Layout order: alFrame items, then docked items, then alClient items, then alNone and alCenter
// items; within each group by id, that is by age.
int LayoutGroup(Alignment align)
{
    if (align == alFrame)
        return 0;
    if (LayoutItem::IsDocked(align))
        return 1;
    if (align == alClient)
        return 2;
    return 3;
}

int CompareLayoutOrder(const void* a, const void* b)
{
    const LayoutItem* first = *static_cast<LayoutItem* const*>(a);
    const LayoutItem* second = *static_cast<LayoutItem* const*>(b);
    const int groupA = LayoutGroup(first->Align());
    const int groupB = LayoutGroup(second->Align());
    if (groupA != groupB)
        return groupA < groupB ? -1 : 1;
    return first->Id() < second->Id() ? -1 : first->Id() > second->Id() ? 1 : 0;
}
} // namespace

Frame::Frame(Frame* parent, Alignment align) : Component(parent, align) {}

Frame::Frame(Frame* parent, i16 width, i16 height, Alignment align) : Component(parent, width, height, align)
{
}

Frame::Frame(Frame* parent, i16 x, i16 y, i16 width, i16 height) : Component(parent, x, y, width, height) {}

Frame::Frame(Frame* parent, const Node& node) : Component(parent, node) {}

Frame::~Frame()
{
    for (Component* child : children)
    {
        child->parent = nullptr;
        if (!form)
            child->form = nullptr;
    }
    for (Spacer* spacer : spacers)
        spacer->owner = nullptr;
    captured = nullptr;
    layoutItems.Clear();
    (void)layoutItems.Reserve(0);
    spacers.DeleteAll();
    children.DeleteAll();
}

void Frame::Layout(Rect& remaining)
{
    ComponentWatch self(this);
    Component::Layout(remaining);
    if (self)
        Relayout();
}

bool Frame::IsTransparent() const
{
    return !look || look->IsTransparent();
}

Component* Frame::FindChild(const char* childName, const char* childClass) const
{
    if (!childName)
        return nullptr;
    for (Component* child : children)
        if (child->IsNamed(childName) && (!childClass || child->IsClass(childClass)))
            return child;
    for (Component* child : children)
        if (Component* found = child->FindChild(childName, childClass))
            return found;
    return nullptr;
}

void Frame::CollectChildren(PointerArray<Component>& list, const char* childClass, bool deep) const
{
    for (Component* child : children)
    {
        if (!childClass || child->IsClass(childClass))
            list.Append(child);
        if (deep)
            child->CollectChildren(list, childClass, true);
    }
}

bool Frame::Contains(const Component* component) const
{
    if (component == this)
        return true;
    for (Component* child : children)
        if (child->Contains(component))
            return true;
    return false;
}

void Frame::PaintRect(const Rect& rect)
{
    if (!visible || rect.IsEmpty() || !form)
        return;
    ComponentWatch self(this);
    Form* paintForm = form;
    ComponentWatch formWatch(paintForm);
    paintForm->Lock();
    Component::PaintRect(rect);
    for (u16 i = 0; self && i < children.Count(); ++i)
    {
        Component* child = children.At(i);
        child->PaintRect(rect.OffsetBy(origin.Minus(child->Origin())));
    }
    if (!formWatch)
        return;
    if (!self)
    {
        paintForm->Unlock();
        return;
    }
    Rect shown = rect.OffsetBy(origin);
    shown.Intersect(visibleRect);
    PresentPainted(*paintForm, shown);
}

void Frame::PresentPainted(Form& paintForm, const Rect& shown)
{
    paintForm.Repaint(shown);
}

void Frame::Load(const Node& node)
{
    Component::Load(node);
    children.Compact();
    RequestLayout();
}

void Frame::Loaded()
{
    Component::Loaded();
    children.Compact();
    RequestLayout();
}

void Frame::ClearLists()
{
    Component::ClearLists();
    children.Compact();
    spacers.Compact();
    layoutItems.Compact();
}

void Frame::SetForm(Form* newForm)
{
    if (newForm == form)
        return;
    form = newForm;
    for (Component* child : children)
        child->SetForm(newForm);
}

Event* Frame::CreateEvent(const char* eventName)
{
    if (Event* event = Component::CreateEvent(eventName))
        return event;
    if (IsText(eventName, "Scroll"))
        return AddEvent("Scroll");
    if (IsText(eventName, "ClientChange"))
        return AddEvent("ClientChange");
    return nullptr;
}

bool Frame::ReadChild(const Node& node)
{
    if (Component::ReadChild(node))
        return true;
    if (node.IsType("Space"))
    {
        new Spacer(this, node);
        return true;
    }
    Application* application = Application::Current();
    if (application && application->FindControlClass(node.GetType()))
    {
        // A record that lacks a child the class requires makes no control; that was noted.
        application->CreateControl(this, node);
        return true;
    }
    LoadWarnings::Note(LoadProblem::UnknownClass, *this, node.GetName(), node.GetType());
    return false;
}

bool Frame::ReadProperty(const Node& node)
{
    if (Component::ReadProperty(node))
        return true;
    if (node.IsName("NoClient"))
    {
        noClient = node.ValueCount() == 0 || IsText(node.GetText(0), "true") ? 1 : 0;
        return true;
    }
    if (node.IsName("Border"))
    {
        // One, two or four values; any other count leaves the border as it is.
        const u8 count = node.ValueCount();
        if (count == 1 || count == 2 || count == 4)
            border = Margins(node);
        return true;
    }
    return false;
}

void Frame::LookChanged()
{
    ComponentWatch self(this);
    Component::LookChanged();
    for (u16 i = 0; self && i < children.Count(); ++i)
        children.At(i)->LookChanged();
}

void Frame::ApplyLook()
{
    if (look)
        SetBorder(look->GetBorder());
}

bool Frame::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    Component::StylusDown(event);
    if (!self)
        return false;
    // From the top of the stack down; handlers may add or remove children, so the index is kept
    // within the list at every step, and a child that took the press is captured only while it
    // is still a child.
    for (i32 i = i32(children.Count()) - 1; i >= 0; --i)
    {
        if (i >= children.Count())
            i = i32(children.Count()) - 1;
        if (i < 0)
            break;
        Component* child = children.At(u16(i));
        if (!child->IsVisible() || !event.IsInside(child->ScreenRect()))
            continue;
        if (child->StylusDown(event))
        {
            if (self)
                captured = children.Contains(child) ? child : nullptr;
            return true;
        }
        if (!self)
            return false;
    }
    captured = nullptr;
    return false;
}

bool Frame::StylusUp(StylusEvent& event)
{
    return captured && captured->StylusUp(event);
}

bool Frame::StylusMove(StylusEvent& event)
{
    return captured && captured->StylusMove(event);
}

bool Frame::StylusTap(StylusEvent& event)
{
    return captured && captured->StylusTap(event);
}

bool Frame::StylusDoubleTap(StylusEvent& event)
{
    return captured && captured->StylusDoubleTap(event);
}

bool Frame::StylusHold(StylusEvent& event)
{
    return captured && captured->StylusHold(event);
}

bool Frame::StylusDrag(StylusEvent& event)
{
    return captured && captured->StylusDrag(event);
}

void Frame::StylusEnd()
{
    Component* child = captured;
    captured = nullptr;
    if (child)
        child->StylusEnd();
}

void Frame::AddChild(Component* component)
{
    // A component adds itself from its constructor, so a list that cannot grow must not delete
    // it: it stays with whoever made it.
    if (!component || !static_cast<ReferenceList<Component>&>(children).Append(component))
        return;
    if (!layoutItems.Append(component))
        children.Remove(component);
}

void Frame::RemoveChild(Component* component)
{
    if (!children.Remove(component))
        return;
    layoutItems.Remove(component);
    if (captured == component)
        captured = nullptr;
}

void Frame::AddSpacer(Spacer* spacer)
{
    // Spacers add themselves from their constructor, as components do.
    if (!spacer || !static_cast<ReferenceList<Spacer>&>(spacers).Append(spacer))
        return;
    if (!layoutItems.Append(spacer))
        spacers.Remove(spacer);
}

void Frame::RemoveSpacer(Spacer* spacer)
{
    if (spacers.Remove(spacer))
        layoutItems.Remove(spacer);
}

void Frame::SetBorder(const Margins& margins)
{
    if (margins.Equals(border))
        return;
    border = margins;
    Relayout();
}

void Frame::ScrollTo(const Point& offset)
{
    if (offset.Equals(scrollOffset))
        return;
    scrollOffset = offset;
    ComponentWatch self(this);
    Relayout();
    if (!self)
        return;
    Invalidate();
    if (self)
        FireEvent("Scroll");
}

Rect Frame::InnerRect() const
{
    return border.Deflate(Rect(size));
}

void Frame::SortLayoutItems()
{
    // Every pass sorts, and the items are nearly always in order already: an order checked in one
    // walk spares the sort (no two items compare equal, so the sorted order is the one there is).
    void** items = layoutItems.Items().Items();
    for (u16 i = 1; i < layoutItems.Count(); ++i)
        if (CompareLayoutOrder(&items[i - 1], &items[i]) > 0)
        {
            std::qsort(items, layoutItems.Count(), sizeof(void*), CompareLayoutOrder);
            return;
        }
}

void Frame::LayoutChildren(LayoutItem* from)
{
    SortLayoutItems();
    i32 start = from ? layoutItems.IndexOf(from) : 0;
    if (start < 0)
    {
        start = 0;
        from = nullptr;
    }
    const Rect startArea = from ? from->Area() : InnerRect();
    if (layoutCursor != -1)
    {
        // A pass is running (an item's layout asked for this one): it reaches a later item by
        // itself, and restarts at an earlier one.
        if (start < layoutCursor)
        {
            clientRect = startArea;
            layoutCursor = start;
        }
        return;
    }
    ComponentWatch self(this);
    const Rect remembered = clientRect;
    clientRect = startArea;
    layoutCursor = start;
    while (self && layoutCursor < i32(layoutItems.Count()))
    {
        LayoutItem* item = layoutItems.At(u16(layoutCursor));
        ++layoutCursor;
        item->Layout(clientRect);
    }
    if (!self)
        return;
    layoutCursor = -1;
    if (clientRect.Equals(remembered))
        return;
    if (loaded)
    {
        OnClientChange();
        if (!self)
            return;
        FireEvent("ClientChange");
        if (!self)
            return;
    }
    if (noClient)
    {
        // Takes the size of what its docked items take: a leftover shrinks it, an overflow (a
        // negative leftover) grows it. The next pass leaves nothing over, which ends the repetition.
        const i16 spareWidth = clientRect.Width();
        const i16 spareHeight = clientRect.Height();
        switch (align)
        {
        case alNone:
            SetSize(Size(i16(size.width - spareWidth), i16(size.height - spareHeight)));
            break;
        case alTop:
        case alBottom:
            SetHeight(i16(size.height - spareHeight));
            break;
        case alLeft:
        case alRight:
            SetWidth(i16(size.width - spareWidth));
            break;
        default:
            break;
        }
    }
}

void Frame::MoveChild(Component* child, u16 index)
{
    const i32 at = children.IndexOf(child);
    if (at < 0 || index > children.Count() || at == index)
        return;
    // The place past the last child (where PlaceAfter puts a child after the last one) is the last.
    const u16 target = index < children.Count() ? index : u16(children.Count() - 1);
    if (at == target)
        return;
    // Hidden while it moves, so that both its old and its new place are repainted; a child that was
    // hidden stays hidden.
    ComponentWatch self(this);
    ComponentWatch moved(child);
    const bool wasVisible = child->IsVisible();
    child->Hide();
    if (!self || !moved)
        return;
    const i32 now = children.IndexOf(child);
    if (now < 0)
        return;
    children.Move(u16(now), target);
    Relayout();
    if (self && moved && wasVisible)
        child->Show();
}

void Frame::PlaceBefore(Component* child, Component* sibling)
{
    const i32 at = children.IndexOf(child);
    const i32 siblingAt = children.IndexOf(sibling);
    if (child == sibling || at < 0 || siblingAt < 0)
        return;
    // The sibling's place once the child is out of the list.
    MoveChild(child, u16(siblingAt > at ? siblingAt - 1 : siblingAt));
}

void Frame::PlaceAfter(Component* child, Component* sibling)
{
    const i32 at = children.IndexOf(child);
    const i32 siblingAt = children.IndexOf(sibling);
    if (child == sibling || at < 0 || siblingAt < 0)
        return;
    MoveChild(child, u16(siblingAt > at ? siblingAt : siblingAt + 1));
}

void Frame::DeleteChildren()
{
    // Each deleted item takes itself out of the lists as it goes.
    while (spacers.Count() > 0)
    {
        Spacer* spacer = spacers.At(u16(spacers.Count() - 1));
        delete spacer;
        spacers.Remove(spacer);
    }
    while (children.Count() > 0)
    {
        Component* child = children.At(u16(children.Count() - 1));
        delete child;
        children.Remove(child);
    }
    layoutItems.Clear();
    RequestLayout();
}

bool Frame::Overlaps(const Component* component, const Component* exclude) const
{
    for (Component* child : children)
        if (child != exclude && child->VisibleRect().Intersects(component->VisibleRect()))
            return true;
    return parent && parent->Overlaps(component, this);
}

Component* Frame::FindDirectChild(const char* childName, size_t length) const
{
    for (Component* child : children)
        if (child->Name() && PartIs(childName, length, child->Name()))
            return child;
    return nullptr;
}

Component* Frame::FindBelowHead(const char* head, size_t headLength, const char* rest, size_t restLength)
{
    if (PartIs(head, headLength, "*"))
    {
        for (u16 i = 0; i < children.Count(); ++i)
            if (Component* inChild = children.At(i)->FindPath(rest, restLength))
                return inChild;
        return nullptr;
    }
    Component* child = FindDirectChild(head, headLength);
    return child ? child->FindPath(rest, restLength) : nullptr;
}
