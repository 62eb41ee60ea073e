/*
 * Popup items size themselves from their PopupMenuItemLook and caption, and tell their popup to
 * lay out again when the caption changes; the submenu opens to the right of the item.
 */
#include "ui/menus/PopupMenuItem.h"

#include "foundation/datatree/Node.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "ui/components/ComponentWatch.h"
#include "ui/looks/PopupMenuItemLook.h"
#include "ui/menus/PopupMenu.h"

#include <cstring>

PopupMenuItem::PopupMenuItem(PopupMenu& popup, const char* caption, Icon* icon)
    : MenuItem(&popup.List(), caption), popup(popup), icon(icon)
{
    className = PopupMenuItemLook::KindName;
}

PopupMenuItem::PopupMenuItem(PopupMenu& popup, const Node& node) : MenuItem(&popup.List(), node), popup(popup)
{
    className = PopupMenuItemLook::KindName;
    // With fewer than two values there is neither an icon nor a checked flag.
    if (node.ValueCount() < 2)
        return;
    GraphicsManager* graphics = GraphicsManager::Current();
    icon = graphics ? graphics->FindIcon(node.GetText(1)) : nullptr;
    // Without a graphics manager, value 1 is also read as a boolean.
    if (!icon)
        checked = node.GetBoolean(1, false) ? 1 : 0;
}

const PopupMenuItemLook* PopupMenuItem::GetItemLook() const
{
    // The kind name is compared first, so the static cast below is made only on a
    // PopupMenuItemLook.
    if (!look || std::strcmp(look->Kind(), PopupMenuItemLook::KindName) != 0)
        return nullptr;
    return static_cast<const PopupMenuItemLook*>(look);
}

Size PopupMenuItem::GetSize() const
{
    if (!HasCaption())
        return Size(0, 0);
    const PopupMenuItemLook* itemLook = GetItemLook();
    Font* font = look ? look->GetFont() : nullptr;
    i32 width = TextWidth(font, GetCaption());
    // Example: a caption 60 wide with icon space 16 and extra space 8 gives 84; widths past 32767
    // are held there.
    if (itemLook)
        width += itemLook->IconSpace() + itemLook->ExtraSpace();
    return Size(i16(width > 32767 ? 32767 : width), size.height);
}

void PopupMenuItem::TakeHeight()
{
    // Without a matching look the height stays as it is.
    if (const PopupMenuItemLook* itemLook = GetItemLook())
        SetHeight(HasCaption() ? itemLook->Height() : itemLook->Separator());
}

void PopupMenuItem::CaptionChanged()
{
    ComponentWatch self(this);
    // Gaining or losing a caption switches between item and separator height and changes the
    // width, so the popup lays itself out again; each step first checks that the item still
    // exists.
    TakeHeight();
    if (!self)
        return;
    Invalidate();
    if (self)
        popup.ItemsChanged();
}

void PopupMenuItem::ApplyLook()
{
    TakeHeight();
}

void PopupMenuItem::SetChecked(bool flag)
{
    if ((checked != 0) == flag)
        return;
    checked = flag ? 1 : 0;
    // Only a visible item repaints.
    if (IsVisible(true))
        Invalidate();
}

void PopupMenuItem::OpenSubmenu()
{
    // The submenu opens only when PrepareSubmenu agrees, beside the anchor derived from the
    // popup's border.
    if (!PrepareSubmenu())
        return;
    Submenu()->ShowBeside(SubmenuAnchor(popup.Border()), true);
}
