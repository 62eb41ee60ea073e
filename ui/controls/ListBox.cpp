/*
 * Builds the list box's parts and keeps its list of items in step with the ListItem objects. Load
 * and Loaded call MakeParts, which adopts or makes the scroll frame and bar and binds them
 * together. Items add and remove themselves through AppendItem and RemoveItem. Selection changes
 * reach SelectionChanged through the selection group and become "Default". A ComponentWatch
 * follows each call that can run handlers, since a handler may delete the box or the item.
 */
#include "ui/controls/ListBox.h"

#include "foundation/datatree/Node.h"
#include "foundation/settings/System.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/ListItem.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"

#include <cstring>

namespace
{
// Together with FlashBlinkMs this gives 4 × 50 = 200 ms of blocking per flash; an even count
// leaves the item's selected flag as it was.
constexpr int FlashBlinks = 4;
constexpr u32 FlashBlinkMs = 50;

// The direct child of the name and type, or null.
template <class T> T* NamedChild(const Frame& frame, const char* childName)
{
    for (Component* child : frame.Children())
        if (child->IsNamed(childName))
            if (T* found = dynamic_cast<T*>(child))
                return found;
    return nullptr;
}
} // namespace

ListBox::ListBox(Frame* parent, i16 x, i16 y, i16 width, i16 height, bool showIcons)
    : Frame(parent, x, y, width, height), selection(this, &ListBox::SelectionChanged),
      showIcons(showIcons ? 1 : 0)
{
    className = "ListBox";
}

// Unlike the code constructor, this one sets neither className nor showIcons; the record's
// properties supply showIcons.
ListBox::ListBox(Frame* parent, const Node& node)
    : Frame(parent, node), selection(this, &ListBox::SelectionChanged)
{
}

// The items are not deleted here. Each one forgets the box first, so an item destroyed later does
// not call RemoveItem on a box that no longer exists.
ListBox::~ListBox()
{
    for (ListItem* item : items)
        item->ForgetListBox();
    items.Clear();
}

void ListBox::Load(const Node& node)
{
    ComponentWatch self(this);
    Frame::Load(node);
    if (!self)
        return;
    // This must come before the items, because a ListItem takes the scroll frame as its parent;
    // without a frame the items would get a null parent.
    MakeParts();
    for (u16 i = 0; self && i < node.ChildCount(); ++i)
    {
        const Node& record = *node.Child(i);
        // ReadChild let these records pass during Frame::Load; this loop is the only place that
        // makes their items.
        if (record.IsType("ListItem"))
            (new ListItem(this, record))->LoadFrom(record);
    }
    if (self)
        UpdateStep();
}

void ListBox::Loaded()
{
    Frame::Loaded();
    // MakeParts keeps the parts it already has, so a loaded box, which ran it in Load, gets no
    // duplicates here; the bar is only bound again.
    MakeParts();
}

void ListBox::MakeParts()
{
    if (!scrollFrame)
    {
        scrollFrame = NamedChild<::ScrollFrame>(*this, "ScrollFrame");
        if (!scrollFrame)
            (scrollFrame = new ::ScrollFrame(this))->Realize();
    }
    if (!scrollBar)
    {
        scrollBar = NamedChild<ScrollBar>(*this, "ScrollBar");
        if (!scrollBar)
            (scrollBar = new ScrollBar(this, alRight))->Realize();
    }
    // The binding is redone on every call, including AddItem's.
    scrollFrame->SetScrollBar(scrollBar);
}

Event* ListBox::CreateEvent(const char* eventName)
{
    // "Flash" is added only when the frame does not already know the name.
    if (Event* event = Frame::CreateEvent(eventName))
        return event;
    if (eventName && std::strcmp(eventName, "Flash") == 0)
        return AddEvent("Flash");
    return nullptr;
}

bool ListBox::ReadChild(const Node& node)
{
    if (node.IsType("ListItem"))
        return true;
    return Frame::ReadChild(node);
}

bool ListBox::ReadProperty(const Node& node)
{
    // GetBoolean(0, true) makes a bare key with no value count as true.
    if (node.IsName("ShowIcons"))
        showIcons = node.GetBoolean(0, true) ? 1 : 0;
    else if (node.IsName("Flash"))
        flash = node.GetBoolean(0, true) ? 1 : 0;
    else
        return Frame::ReadProperty(node);
    return true;
}

ListItem* ListBox::AddItem(const char* text, Picture* icon, u32 data)
{
    MakeParts();
    ListItem* item = new ListItem(this, text, icon, data);
    item->Realize();
    // Only the first item sets the step, so adding to a list that already has items changes
    // nothing unless the first item's height was 0.
    UpdateStep();
    return item;
}

ListItem* ListBox::FindItem(const char* itemName, u32 data) const
{
    for (ListItem* item : items)
        if ((!itemName || item->IsNamed(itemName)) && (data == 0 || item->Data() == data))
            return item;
    return nullptr;
}

ListItem* ListBox::Selected() const
{
    SelectionMember* member = selection.Selected();
    // A group member that is not a ListItem yields null.
    return member ? dynamic_cast<ListItem*>(member->AsComponent()) : nullptr;
}

i32 ListBox::SelectedIndex() const
{
    const ListItem* item = Selected();
    return item ? items.IndexOf(item) : -1;
}

void ListBox::Select(ListItem* item)
{
    ComponentWatch self(this);
    ComponentWatch watchItem(item);
    // The handlers reached through SelectionChanged may delete the box or the item. Flash runs
    // only if both survive, and it runs even when the item was already selected.
    selection.Set(item);
    if (self && watchItem && flash && item)
        Flash(item);
}

void ListBox::SelectIndex(i32 index)
{
    if (index >= 0 && index < i32(items.Count()))
        Select(items.At(u16(index)));
}

void ListBox::SelectByName(const char* itemName)
{
    if (ListItem* item = FindItem(itemName, 0))
        Select(item);
}

void ListBox::Clear()
{
    while (!items.IsEmpty())
    {
        // Removal goes from the end. ForgetListBox comes before delete so that the item's
        // destructor does not call RemoveItem again.
        ListItem* item = items.RemoveAt(u16(items.Count() - 1));
        item->ForgetListBox();
        delete item;
    }
    // The selection is cleared only after the items are gone, so a handler sees no item.
    selection.Set(nullptr);
    if (visible)
        Invalidate();
}

void ListBox::Flash(ListItem* item)
{
    // The blinks hold the program for their 200 ms: the main loop does not run meanwhile.
    ComponentWatch self(this);
    ComponentWatch watchItem(item);
    // The loop stops at once if a repaint or handler deletes the box or the item.
    for (int blink = 0; blink < FlashBlinks && self && watchItem; ++blink)
    {
        item->Blink();
        Refresh();
        // Without a System there is no delay, and the four blinks happen back to back.
        if (System* system = System::Current())
            system->Delay(FlashBlinkMs);
    }
    if (self && watchItem)
        FireEventOf("Flash", item);
}

void ListBox::SetShowIcons(bool flag)
{
    showIcons = flag ? 1 : 0;
    Invalidate();
}

void ListBox::SelectionChanged(SelectionMember* member)
{
    FireDefault(member ? member->AsComponent() : nullptr);
}

void ListBox::AppendItem(ListItem* item)
{
    items.Append(item);
}

void ListBox::RemoveItem(ListItem* item)
{
    items.Remove(item);
}

void ListBox::UpdateStep()
{
    // Nothing changes without a bar, without items, or while the first item's height is still 0,
    // which is its state before a look gives it one.
    if (scrollBar && !items.IsEmpty() && items.At(0)->Height() > 0)
        scrollBar->SetStep(items.At(0)->Height());
}
