/*
 * Draws and sizes a land panel from a world icon, chosen by whether the land has a fortress, and
 * the land's name. A component without a land is not drawn and is sized 0 x 0.
 */
#include "app/panels/LandInfoLook.h"

#include "app/panels/LandInfo.h"
#include "media/pictures/Icon.h"
#include "world/map/Land.h"
#include "world/records/WorldText.h"

namespace
{
const Land* Shown(const Component& component)
{
    const auto* panel = dynamic_cast<const LandInfo*>(&component);
    return panel ? panel->GetLand() : nullptr;
}

Picture* IconOf(const Land& land)
{
    return WorldIcon(land.GetFortress() ? "Fortress" : "Land");
}

const char* NameOf(const Land& land)
{
    // An unnamed land gives empty text, so the icon space still follows the icon.
    return land.GetName().CStr() ? land.GetName().CStr() : "";
}
} // namespace

void LandInfoLook::Draw(Component& component)
{
    if (const Land* land = Shown(component))
        DrawIconAndText(IconOf(*land), NameOf(*land));
}

void LandInfoLook::AutoSize(InfoPanel& panel)
{
    if (const Land* land = Shown(panel))
        SizeIconAndText(panel, IconOf(*land), NameOf(*land));
    else
        panel.Resize(0, 0);
}
