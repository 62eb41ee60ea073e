/*
 * Keeps the entity each panel shows and one popup opener shared by all entity panels; a press
 * either goes to the hint or calls that opener.
 */
#include "app/panels/EntityInfo.h"

#include "app/panels/EntityInfoLook.h"
#include "foundation/datatree/Node.h"
#include "ui/events/StylusEvent.h"

namespace
{
EntityInfo::PopupOpener popupOpener = nullptr;
} // namespace

EntityInfo::EntityInfo(Frame* parent, const Node& node) : InfoPanel(parent, node)
{
    // A record without ShowText keeps the name shown.
    showText = node.PropertyBoolean("ShowText", true) ? 1 : 0;
}

bool EntityInfo::StylusDown(StylusEvent& event)
{
    // A hint that shows on a press wins over the popup; a hint that waits for a hold lets the
    // press open the popup.
    if (Hint() && !HoldsHint())
        return HintedControl::StylusDown(event);
    if (entity && popupOpener)
        popupOpener(entity, event.Position());
    // The press counts as handled even when nothing opens.
    return true;
}

bool EntityInfo::StylusHold(StylusEvent& event)
{
    return HintedControl::StylusHold(event);
}

void EntityInfo::SetEntity(Entity* shown)
{
    entity = shown;
    UpdateInfo();
}

void EntityInfo::SetPopupOpener(PopupOpener opener)
{
    popupOpener = opener;
}

EntityInfo::PopupOpener EntityInfo::GetPopupOpener()
{
    return popupOpener;
}

const char* EntityInfo::LookKind() const
{
    return EntityInfoLook::KindName;
}
