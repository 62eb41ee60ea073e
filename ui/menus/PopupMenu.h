#pragma once

// A popup menu: a small form on the popup layer holding a column of items and separators in a
// scroll frame, with a vertical scroll bar for a menu taller than the screen. A standalone popup is
// made from a record of the program's choice and owned by whoever made it (the game its menu); a
// submenu is owned by its item and opened beside it.
//
// Record: children of type "MenuItem" become PopupMenuItems and children of type "Separator"
// MenuSeparators, after the usual children of a frame ("Include", "Space", registered classes) were
// tried; alignment values are ignored, and the look class is "PopupMenu" whatever the record says.
// A "MenuItem" entry: its name is the item's name, value 0 its caption, value 1 an icon
// ("Set.Family.Icon") or, when no icon has that name, a boolean that checks the item; an entry with
// children gets a submenu whose items are those children.
//
// Layout (FitItems, before each show and after a change of the items): separators at the start, at
// the end and after another separator are hidden; the popup is as wide as its widest visible item
// and as high as its visible items, plus its look's border; one taller than the screen is cut to
// the screen's height and widened by the scroll bar, then cut to the screen's width. A popup of no
// width or height is not shown.
//
// Placement: ShowAt opens at a point, to its left or above it where it would leave the screen;
// ShowBeside opens beside an item (to the right of a popup's item, below a bar's item), on the other
// side where it would leave the screen; both then keep the popup on the screen, its top-left corner
// last.
//
// A press outside the popup closes it and passes on (unless outsideResult is set), except a press on
// its owner item, which the item takes to toggle the submenu. Escape closes the whole chain.

#include "ui/forms/Form.h"
#include "ui/menus/PopupMenuList.h"

class Icon;
class MenuItem;
class PopupMenuItem;
class ScrollBar;
class ScrollFrame;

class PopupMenu : public Form
{
public:
    // An empty standalone popup.
    PopupMenu();
    // A standalone popup of the record: its name and properties; LoadFrom(node) reads the items.
    explicit PopupMenu(const Node& node);
    // An empty submenu of the item: the style of the item's form, and the item's submenu from now
    // on (an older one is deleted).
    explicit PopupMenu(MenuItem* owner);
    // A submenu of the item whose items are the entry's children.
    PopupMenu(MenuItem* owner, const Node& entry);
    ~PopupMenu() override;

    // Alignment values are ignored.
    void ReadAlign(const Node&) override {}
    bool ReadChild(const Node& node) override;
    // The border from the look; a visible popup lays itself out again.
    void ApplyLook() override;
    // The owner's list and this one clear their selection, and an open submenu closes.
    void OnHide() override;
    // See above.
    bool StylusOutside(StylusEvent& event) override;
    // Escape closes the menu and every menu it was opened from, as it closes a dialog; other keys
    // go to the form.
    bool KeyDown(KeyEvent& event) override;
    // Called first by both show operations, so that a derived menu can fill or adjust itself.
    virtual void BeforeShow() {}

    // A new item at the end (a visible popup lays itself out again); the popup owns it.
    PopupMenuItem* AddItem(const char* caption, Icon* icon = nullptr, u32 tag = 0);
    void ShowAt(const Point& point);
    void ShowBeside(const Rect& rect, bool toRight);
    // The layout described above; sets the popup's size.
    void FitItems();
    // After an item's size or visibility changed: a visible popup lays itself out again.
    void ItemsChanged();

    MenuItem* OwnerItem() const { return ownerItem; }
    MenuItemList& List() { return list; }
    const MenuItemList& List() const { return list; }
    ScrollBar* GetScrollBar() const { return scrollBar; }
    ScrollFrame* GetScrollFrame() const;
    u8 OutsideResult() const { return outsideResult; }
    void SetOutsideResult(u8 value) { outsideResult = value; }
    // The owner item is going: forgets it without touching it.
    void ForgetOwner() { ownerItem = nullptr; }

private:
    // The scroll frame and the bar; the look class.
    void Construct();
    // Both show operations' first step: false when the popup is not to be shown.
    bool Prepare();
    // Moves to the corner kept on the screen, then opens.
    void OpenAt(i32 x, i32 y);
    void BecomeSubmenuOf(MenuItem* owner);

    PopupMenuList list;
    u8 outsideResult = 0;
    MenuItem* ownerItem = nullptr;
    ScrollBar* scrollBar = nullptr;
};
