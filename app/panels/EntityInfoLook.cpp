/*
 * Draws and sizes an entity panel from its entity's icon and name; a component that is not an
 * entity panel, or has no entity, is not drawn and is sized 0 x 0.
 */
#include "app/panels/EntityInfoLook.h"

#include "app/panels/EntityInfo.h"
#include "media/pictures/Icon.h"
#include "world/rules/Entity.h"

namespace
{
const Entity* Shown(const Component& component)
{
    const auto* panel = dynamic_cast<const EntityInfo*>(&component);
    return panel ? panel->GetEntity() : nullptr;
}

const char* NameOf(const EntityInfo& panel)
{
    // Null rather than an empty name makes the layout drop both the text and the icon space after
    // the icon.
    if (!panel.ShowsText())
        return nullptr;
    const char* name = panel.GetEntity()->GetName();
    // An entity without a name still gets the icon space after its icon.
    return name ? name : "";
}
} // namespace

void EntityInfoLook::Draw(Component& component)
{
    if (Shown(component))
    {
        const auto& panel = static_cast<const EntityInfo&>(component);
        DrawIconAndText(panel.GetEntity()->GetIcon(), NameOf(panel));
    }
}

void EntityInfoLook::AutoSize(InfoPanel& panel)
{
    if (Shown(panel))
    {
        const auto& entityPanel = static_cast<const EntityInfo&>(panel);
        SizeIconAndText(panel, entityPanel.GetEntity()->GetIcon(), NameOf(entityPanel));
    }
    else
        panel.Resize(0, 0);
}
