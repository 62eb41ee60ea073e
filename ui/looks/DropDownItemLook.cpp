/*
 * Reads drop-down item look properties, sharing Height, IconSpace and TextOffset with
 * ItemRowSizes, and draws every item through DrawItemRow.
 */
#include "ui/looks/DropDownItemLook.h"

#include "foundation/datatree/Node.h"
#include "media/pictures/Icon.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/looks/ItemRow.h"

bool DropDownItemLook::ReadProperty(const Node& node)
{
    // Look's properties are tried first, then the shared row sizes; only ExtraSpace belongs to
    // this look alone.
    if (Look::ReadProperty(node) || sizes.Read(node))
        return true;
    if (!node.IsName("ExtraSpace"))
        return false;
    extraSpace = node.GetScaledInteger(0, 0);
    return true;
}

void DropDownItemLook::Draw(Component& component)
{
    const DropDownItem* item = dynamic_cast<const DropDownItem*>(&component);
    if (!item)
    {
        Look::Draw(component);
        return;
    }
    const DropDownList* list = item->List();
    // Icons show only when the item belongs to a list that shows them; an item without a list gets
    // no icon column.
    DrawItemRow(*item, Current(), list && list->ShowsIcons(), item->GetIcon(), sizes);
}
