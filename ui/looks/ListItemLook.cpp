/*
 * Reads a list item look's row sizes and tap sound name, finds the sound lazily through the
 * current sound system, and draws list items as item rows.
 */
#include "ui/looks/ListItemLook.h"

#include "foundation/datatree/Node.h"
#include "media/sound/SoundSystem.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListItem.h"
#include "ui/looks/ItemRow.h"

ListItemLook::ListItemLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    // Load runs after construction, so an entry's own transparency still overrides this.
    SetTransparent(true);
}

bool ListItemLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node) || sizes.Read(node))
        return true;
    if (node.IsName("Sound"))
    {
        soundName = node.GetText(0);
        // Cleared so that the lookup finds the new name's sound, not the old one.
        sound = nullptr;
        Sound();
    }
    else
        return false;
    return true;
}

::Sound* ListItemLook::Sound() const
{
    // Tried again on every call while null, so a sound bank loaded later is still found.
    if (!sound && soundName && SoundSystem::Current())
        sound = SoundSystem::Current()->FindSound(soundName);
    return sound;
}

void ListItemLook::Draw(Component& component)
{
    const ListItem* item = dynamic_cast<const ListItem*>(&component);
    if (!item)
    {
        Look::Draw(component);
        return;
    }
    const ListBox* box = item->GetListBox();
    DrawItemRow(*item, Current(), box && box->ShowsIcons(), item->Icon(), sizes);
}
