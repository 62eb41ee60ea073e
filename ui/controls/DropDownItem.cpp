/*
 * Builds the items of a drop-down list, either from a record or from a caption, icon and tag. Each
 * item becomes a child of the list's scroll frame, a member of the list's selection group and an
 * entry in the list's items. A press selects the item; a release inside it also closes the list
 * and fires the item's event. A ComponentWatch guards each step that follows a call that may
 * delete the item.
 */
#include "ui/controls/DropDownItem.h"

#include "foundation/datatree/Node.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/events/StylusEvent.h"
#include "ui/looks/DropDownItemLook.h"

namespace
{
Frame* ItemParent(DropDownList* list)
{
    // Without a list the item has no parent frame.
    return list ? static_cast<Frame*>(list->GetScrollFrame()) : nullptr;
}

Icon* FindIcon(const char* iconName)
{
    GraphicsManager* graphics = GraphicsManager::Current();
    // Null when there is no current graphics manager or the record names no icon.
    return graphics && iconName ? graphics->FindIcon(iconName) : nullptr;
}
} // namespace

DropDownItem::DropDownItem(DropDownList* list, const Node& node) : Component(ItemParent(list), node)
{
    className = "DropDownItem";
    align = alTop;
    caption = node.GetText(0);
    icon = FindIcon(node.GetText(1));
    // Only remembered here; DropDownList::ReadChild selects the item after loading when nothing is
    // selected yet.
    isDefault = node.PropertyBoolean("Default", false) ? 1 : 0;
    Join(list);
}

DropDownItem::DropDownItem(DropDownList* list, const char* caption, Icon* icon, u32 tag)
    : Component(ItemParent(list), alTop), icon(icon), tag(tag)
{
    className = "DropDownItem";
    this->caption = caption;
    Join(list);
}

DropDownItem::~DropDownItem()
{
    // Leaving the list's items keeps the list from holding a pointer to a deleted item; a list
    // that goes first calls ForgetList, so this is skipped.
    if (list)
        list->RemoveItem(this);
    list = nullptr;
}

void DropDownItem::Join(DropDownList* owner)
{
    list = owner;
    if (!owner)
        return;
    // The item joins the list's selection group before it is appended, and AppendItem also lets
    // the combo box update its button.
    SetGroup(&owner->Selection());
    owner->AppendItem(this);
}

bool DropDownItem::ReadProperty(const Node& node)
{
    // Claims "Default" before the component's reader sees it; its value was already taken by the
    // constructor.
    return node.IsName("Default") || Component::ReadProperty(node);
}

void DropDownItem::CaptionChanged()
{
    // The watch shows whether handlers run by the base's caption change deleted the item before
    // the list is touched.
    ComponentWatch self(this);
    Component::CaptionChanged();
    if (self && list && list->IsVisible())
        list->FitItems();
}

void DropDownItem::ApplyLook()
{
    if (const DropDownItemLook* itemLook = dynamic_cast<const DropDownItemLook*>(look))
        SetHeight(itemLook->Height());
}

i16 DropDownItem::PreferredWidth() const
{
    const DropDownItemLook* itemLook = dynamic_cast<const DropDownItemLook*>(look);
    if (!itemLook)
        return 0;
    // Summed in i32 and capped at 32767 below so a long caption cannot wrap the i16; e.g. a
    // caption 120 wide, ExtraSpace 8 and IconSpace 16 give 144.
    i32 width = i32(TextWidth(itemLook->GetFont(), caption)) + itemLook->ExtraSpace();
    if (list && list->ShowsIcons())
        width += itemLook->IconSpace();
    return width > 32767 ? i16(32767) : i16(width);
}

bool DropDownItem::StylusDown(StylusEvent&)
{
    if (!enabled)
        return false;
    // Selecting tells the combo box, whose handlers may delete this item: nothing of it is used
    // afterwards.
    Select();
    return true;
}

bool DropDownItem::StylusUp(StylusEvent& event)
{
    // A release outside is taken but leaves the selection made at the press and the list open.
    if (!event.IsInside(ScreenRect()))
        return true;
    ComponentWatch self(this);
    Select();
    if (self && list)
        list->Close();
    // Fires the item's default event only if neither the select nor the close deleted it.
    if (self)
        FireEventOf(nullptr, static_cast<Component*>(this));
    return true;
}
