#pragma once

// One choice of a combo box's drop-down list: a caption with an optional icon and a tag for the
// program, drawn through its DropDownItemLook ("DropDownItem") as tall as the look's "Height". It is
// a child of the list's scroll frame, docked alTop, a member of the list's selection, and listed in
// the list's items in the order it was made.
//
// Record (a child "Name : ListItem (Caption, Set.Family.Icon)" of a combo box's record): the header
// is the caption and the icon; ".Default" (a bare key is true) makes it the selected item when it
// joins the list while none is selected; then its properties and children as any component's. Its
// tag is 0.
//
// The selection changes at the press on an enabled item; a release inside the item closes the list
// and fires the item's "Default" (a release outside leaves the list open). The press and the
// release are always taken.
//
// The icon belongs to its picture set. The list's scroll frame owns the item; a deleted item leaves
// the list's items, and a list that goes first tells its items to forget it.

#include "ui/components/Component.h"

class DropDownList;
class Icon;

class DropDownItem : public Component
{
public:
    // Appends the item to the list's items; the loading of the record is the caller's (the list's).
    DropDownItem(DropDownList* list, const Node& node);
    DropDownItem(DropDownList* list, const char* caption, Icon* icon, u32 tag);
    ~DropDownItem() override;

    // The header is read by the constructor.
    void ReadAlign(const Node&) override {}
    // "Default" was read by the constructor.
    bool ReadProperty(const Node& node) override;
    // A visible list fits itself to the new caption.
    void CaptionChanged() override;
    // The height becomes the look's "Height".
    void ApplyLook() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;

    // The caption's width in the look's font, the look's "ExtraSpace", and its "IconSpace" when the
    // list shows icons; 0 without a DropDownItemLook.
    i16 PreferredWidth() const;

    u32 Tag() const { return tag; }
    void SetTag(u32 value) { tag = value; }
    Icon* GetIcon() const { return icon; }
    bool IsDefault() const { return isDefault != 0; }
    DropDownList* List() const { return list; }
    // The list is going (or clearing its items): the item no longer refers to it.
    void ForgetList() { list = nullptr; }

private:
    void Join(DropDownList* owner);

    DropDownList* list = nullptr;
    Icon* icon = nullptr;
    u32 tag = 0;
    u8 isDefault = 0;
};
