#pragma once

// The popup form (layer 3) of a combo box: its items in a scroll frame with a bar docked right, one
// of them selected. Each combo box makes its own; it is no registered class. It takes its style
// from the combo box's form.
//
// From the combo box's record the list takes ".ShowIcons" (a bare key or "true"; the items show
// their icons and the box the selected one's) and the "ListItem" children as its items (see
// DropDownItem), then the rest of the record as a form's, so that ".Style" applies to it too. It
// leaves to the combo box what is the box's own: its geometry (".TopLeft", ".Extent", ".Left",
// ".Top", ".Width", ".Height", ".Align"), its state (".Disabled", ".Hidden", ".Selected"), its
// ".Look" and its ".Connect"ions, which mean nothing, or something else, on a popup.
//
// Opening fits and places the list: as wide as the widest item (its preferred width) and as high as
// the items together, inside the look's border; taller than the screen it is cut to the screen's
// height and widened by the bar; never narrower than the combo box nor wider than the screen. It
// opens below the combo box, or above it when it does not fit below; then it is moved left and up
// to stay on the screen, never past its left or top edge. Shown, it scrolls the selected item into
// view. A visible list fits itself again when its look changes, an item's caption changes or an
// item is added (and then places itself again). The bar steps by one item. A press outside the
// open list closes it and goes no further. Escape and Return close the open list and go no further
// either: offered to the dialog beneath, they would close it under the list. The list closes with
// its combo box's form, whatever closes that.
//
// Whenever the selected item changes (a press on an item, a select call, an item's ".Selected" or
// ".Default") the combo box is told, which fires its own "Default" with the item.
//
// The scroll frame owns the items and the list its frame and bar; the combo box owns the list.
// Whichever of the two goes first clears the other's pointer.

#include "foundation/containers/PointerArray.h"
#include "ui/components/MethodSelectionGroup.h"
#include "ui/forms/Form.h"

class ComboBox;
class DropDownItem;
class Icon;
class ScrollBar;
class ScrollFrame;

class DropDownList : public Form
{
public:
    // Sets the combo box's list; with a record, loads it as above.
    DropDownList(ComboBox* comboBox, const Node* record);
    ~DropDownList() override;

    // The border from the look; a visible list fits itself again.
    void ApplyLook() override;
    // The selected item scrolls into view.
    void OnShow() override;
    // Closes the list and swallows the press.
    bool StylusOutside(StylusEvent& event) override;
    // Escape and Return close the list and are taken; other keys go to the form.
    bool KeyDown(KeyEvent& event) override;
    // The combo box, so that the list closes with its form.
    Component* Opener() const override;
    bool ReadProperty(const Node& node) override;
    // "ListItem" children become items.
    bool ReadChild(const Node& node) override;

    // A new item at the end; an open list fits and places itself again.
    DropDownItem* AddItem(const char* caption, Icon* icon, u32 tag);
    // The first item whose name equals the name (when given) and whose tag equals the tag (when not
    // 0); null when none.
    DropDownItem* FindItem(const char* itemName, u32 tag) const;
    DropDownItem* Selected() const;
    i32 SelectedIndex() const;
    // Nothing for an index at or past the end.
    void SelectIndex(i32 index);
    void SelectFirst() { SelectIndex(0); }
    void SelectByName(const char* itemName);
    // Deletes every item; none is selected, and an open list closes.
    void Clear();
    // Fits, places and opens the list.
    void Open();
    void FitItems();
    void Place();

    const PointerArray<DropDownItem>& Items() const { return items; }
    u16 ItemCount() const { return items.Count(); }
    ::ScrollFrame* GetScrollFrame() const { return scrollFrame; }
    ScrollBar* GetScrollBar() const { return scrollBar; }
    ComboBox* Owner() const { return comboBox; }
    SelectionGroup& Selection() { return selection; }
    bool ShowsIcons() const { return showIcons != 0; }
    void SetShowIcons(bool flag) { showIcons = flag ? 1 : 0; }

private:
    friend class ComboBox;
    friend class DropDownItem;

    void SelectionChanged(SelectionMember* member);
    void AppendItem(DropDownItem* item);
    void RemoveItem(DropDownItem* item);
    void ForgetComboBox() { comboBox = nullptr; }

    MethodSelectionGroup<DropDownList> selection;
    u8 showIcons = 0;
    ::ScrollFrame* scrollFrame = nullptr;
    ScrollBar* scrollBar = nullptr;
    PointerArray<DropDownItem> items;
    ComboBox* comboBox = nullptr;
};
