#pragma once

// A vertical list of text items with optional icons, one of which may be selected: a frame holding a
// ScrollFrame with the items stacked from the top and a vertical ScrollBar on its right.
//
// Record: the header and properties as any frame's, and
//   .ShowIcons   the items draw their icons (a bare key is true; default false)
//   .Flash       a selected item blinks (the same)
//   ScrollFrame : ScrollFrame { ... }   and  ScrollBar : ScrollBar (alRight)   optional children
//                taken as the list's frame and bar by these names; the list makes the missing ones
//                (a frame filling the box, a bar docked right) and binds the bar to the frame
//   Name : ListItem (Text, Set.Family.Icon)   the items, in record order (see ListItem), made once
//                the frame and bar exist; the list takes these records itself, so that the frame's
//                child reading does not take them for controls of an unknown class
//
// Selection goes through the box's selection group: whenever the selected item changes (a tap, a
// Select call, an item's ".Selected") the box fires "Default" with the new item (null for none),
// once per change. A tapped item plays its look's sound and is selected; with "Flash" set it then
// blinks, even when it was selected already: four times the selected flag turns over, the box
// repaints at once and the program waits 50 ms (the main loop does not run for these 200 ms), and
// "Flash" fires with the item.
//
// The bar steps by one item: its step is the first item's height.
//
// The list box owns its items (children of its scroll frame, listed in its items); Clear deletes
// them. The scroll frame and bar are its children too.

#include "foundation/containers/PointerArray.h"
#include "ui/components/Frame.h"
#include "ui/components/MethodSelectionGroup.h"

class ListItem;
class Picture;
class ScrollBar;
class ScrollFrame;

class ListBox : public Frame
{
public:
    // A box made in code; call Realize to make its frame and bar.
    ListBox(Frame* parent, i16 x, i16 y, i16 width, i16 height, bool showIcons);
    ListBox(Frame* parent, const Node& node);
    ~ListBox() override;

    // The frame's loading, then the scroll frame and bar, then the items of the record.
    void Load(const Node& node) override;
    // For a box made in code: the scroll frame and bar.
    void Loaded() override;
    // Adds "Flash".
    Event* CreateEvent(const char* eventName) override;
    // "ListItem" records are taken (Load makes their items); others as a frame's.
    bool ReadChild(const Node& node) override;
    // "ShowIcons" and "Flash".
    bool ReadProperty(const Node& node) override;

    // A new item, realised (it takes its look), at the end of the list.
    ListItem* AddItem(const char* text, Picture* icon, u32 data);
    // The first item of the name (when one is given) and the data (when not 0); null when none.
    ListItem* FindItem(const char* itemName, u32 data) const;
    i32 SelectedIndex() const;
    ListItem* Selected() const;
    // The selection group takes the item (firing "Default" when it changed); then, with "Flash" set
    // and an item given, the item flashes. Null clears the selection. (Select() without an item is
    // the box's own, as a component's.)
    using Frame::Select;
    void Select(ListItem* item);
    // Nothing for an index at or past the end.
    void SelectIndex(i32 index);
    void SelectFirst() { SelectIndex(0); }
    void SelectByName(const char* itemName);
    // Every item forgets the box and is deleted; no selection; a visible box repaints.
    void Clear();
    // Blinks the item four times, 50 ms each, then fires "Flash" with it.
    void Flash(ListItem* item);

    const PointerArray<ListItem>& Items() const { return items; }
    u16 ItemCount() const { return items.Count(); }
    ::ScrollFrame* GetScrollFrame() const { return scrollFrame; }
    ScrollBar* GetScrollBar() const { return scrollBar; }
    SelectionGroup& Selection() { return selection; }
    bool ShowsIcons() const { return showIcons != 0; }
    void SetShowIcons(bool flag);
    bool Flashes() const { return flash != 0; }
    void SetFlash(bool flag) { flash = flag ? 1 : 0; }

private:
    friend class ListItem;

    // The named children, or new ones; the bar bound to the frame.
    void MakeParts();
    void SelectionChanged(SelectionMember* member);
    void AppendItem(ListItem* item);
    void RemoveItem(ListItem* item);
    // The bar steps by one item.
    void UpdateStep();

    MethodSelectionGroup<ListBox> selection;
    ::ScrollFrame* scrollFrame = nullptr;
    ScrollBar* scrollBar = nullptr;
    u8 showIcons = 0;
    u8 flash = 0;
    PointerArray<ListItem> items;
};
