/*
 * Drawing and auto sizing both get their icon and text from one helper, so what is drawn and what
 * is measured always match. A component that is not a PlayerInfo is neither drawn nor sized.
 */
#include "app/panels/PlayerInfoLook.h"

#include "app/panels/PlayerInfo.h"
#include "media/pictures/Icon.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"

namespace
{
// The nation's icon and the character's name, or the free-land entry. False for a panel of
// another class.
bool Shown(const Component& component, Picture*& icon, const char*& text)
{
    const auto* panel = dynamic_cast<const PlayerInfo*>(&component);
    if (!panel)
        return false;
    const Player* player = panel->GetPlayer();
    if (!player)
    {
        icon = WorldIcon("FreeLand");
        text = WorldText("FreeLand");
        return true;
    }
    const Character* character = player->GetCharacter();
    const Nation* nation = character ? character->GetNation() : nullptr;
    icon = nation ? nation->GetIcon() : nullptr;
    // A character without a name, or no character at all, gives an empty text instead of null.
    // This means a present player never passes a null name to drawing or sizing.
    text = character && character->GetName() ? character->GetName() : "";
    return true;
}
} // namespace

void PlayerInfoLook::Draw(Component& component)
{
    Picture* icon = nullptr;
    const char* text = nullptr;
    if (Shown(component, icon, text))
        DrawIconAndText(icon, text);
}

void PlayerInfoLook::AutoSize(InfoPanel& panel)
{
    Picture* icon = nullptr;
    const char* text = nullptr;
    if (Shown(panel, icon, text))
        SizeIconAndText(panel, icon, text);
}
