#pragma once

// A field that shows one choice out of a list: a tap on it (or on its drop button) opens its
// DropDownList below it, a popup of items each with a caption, an optional icon and a tag for the
// program; a press on an item selects it, the release closes the list, and the field shows the
// choice. Whenever the selected item changes the combo box repaints and fires its "Default" with
// the item.
//
// Record: the header and properties as any frame's; ".ShowIcons" and "Name : ListItem (Caption,
// Set.Family.Icon)" children are the list's (see DropDownList, which reads the record too). Action
// "DropDown": opens the list, unless it is empty or the combo box disabled.
//
// The look ("ComboBox", a ComboBoxLook) draws the field and gives the drop button's strip: each new
// look makes the button anew, a BitmapButton docked right whose "Default" runs "DropDown", enabled
// while the list has items (and shown disabled while the combo box is). The combo box keeps the look's
// "Border" free inside.
//
// The combo box owns its list and its button (a child). Deleting it deletes the list while the
// Application exists (the Application's teardown deletes every form itself).

#include "ui/components/Frame.h"

class BitmapButton;
class DropDownItem;
class DropDownList;

class ComboBox : public Frame
{
public:
    // A box made in code, with an empty list; call Realize to give it its look and button.
    ComboBox(Frame* parent, i16 x, i16 y, i16 width, i16 height);
    ComboBox(Frame* parent, const Node& node);
    ~ComboBox() override;

    // The border, then a new drop button.
    void ApplyLook() override;
    // A disabled combo box takes no press; the drop button takes presses on itself; any other press
    // drops the list down and is taken.
    bool StylusDown(StylusEvent& event) override;
    // "ListItem" records are the list's.
    bool ReadChild(const Node& node) override;
    // The drop button follows, and the field repaints.
    void EnabledChanged() override;

    void DropDown();
    DropDownList* List() const { return list; }
    DropDownItem* SelectedItem() const;
    BitmapButton* DropButton() const { return button; }

private:
    friend class DropDownList;

    void Construct(const Node* record);
    // The list's selected item changed.
    void SelectionChanged(DropDownItem* item);
    // Enabled while the list has items and the combo box is enabled.
    void UpdateButton();
    void ForgetList() { list = nullptr; }

    BitmapButton* button = nullptr;
    DropDownList* list = nullptr;
};
