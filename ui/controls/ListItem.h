#pragma once

// One entry of a list box: a text with an optional icon and a value for the caller, drawn through
// its ListItemLook ("ListItem") as tall as the look's "Height". An item lives only inside its list
// box: it is a child of the box's scroll frame, docked alTop, a member of the box's selection, and
// listed in the box's items in the order it was made.
//
// Record (a child "Name : ListItem (Text, Set.Family.Icon)" of a list box's record): the header is
// the text and the icon, not geometry; then the record's properties and children as any
// component's (".Selected" selects it, ".Disabled" makes it refuse taps). Its name is the
// record's name.
//
// A tap on an enabled item plays the look's sound and has the list box select it (ListBox::Select,
// which flashes it again when the box flashes, even when it was selected already).
//
// The icon belongs to its picture set. The list box owns the item; a deleted item leaves the box's
// items, and a list box that goes first tells its items to forget it.

#include "ui/components/Component.h"

class ListBox;
class Picture;

class ListItem : public Component
{
public:
    // Appends the item to the list box's items; the loading of the record is the caller's
    // (the list box's).
    ListItem(ListBox* listBox, const Node& node);
    ListItem(ListBox* listBox, const char* text, Picture* icon, u32 data);
    ~ListItem() override;

    // The header is read by the constructor.
    void ReadAlign(const Node&) override {}
    // The height becomes the look's "Height".
    void ApplyLook() override;
    bool StylusDown(StylusEvent& event) override;

    u32 Data() const { return data; }
    void SetData(u32 value) { data = value; }
    Picture* Icon() const { return icon; }
    ListBox* GetListBox() const { return listBox; }
    // The list box is going (or clearing its items): the item no longer refers to it.
    void ForgetListBox() { listBox = nullptr; }
    // Inverts the selected flag without telling anybody: one blink of a flash.
    void Blink() { selected = selected ? 0 : 1; }

private:
    void Join(ListBox* box);

    ListBox* listBox = nullptr;
    Picture* icon = nullptr;
    u32 data = 0;
};
