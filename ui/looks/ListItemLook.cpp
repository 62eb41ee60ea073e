#include "ui/looks/ListItemLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Picture.h"
#include "media/sound/SoundSystem.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListItem.h"

ListItemLook::ListItemLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
}

bool ListItemLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("Height"))
        height = node.GetScaledInteger(0, 0);
    else if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("TextOffset"))
        textOffset = node.GetScaledInteger(0, 0);
    else if (node.IsName("Sound"))
    {
        soundName = node.GetText(0);
        sound = nullptr;
        Sound();
    }
    else
        return false;
    return true;
}

::Sound* ListItemLook::Sound() const
{
    if (!sound && soundName && SoundSystem::Current())
        sound = SoundSystem::Current()->FindSound(soundName);
    return sound;
}

void ListItemLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const ListItem* item = dynamic_cast<const ListItem*>(&component);
    if (!canvas || !item)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    const Rect whole(component.Extent());
    if (item->IsSelected() || !appearance.IsTransparent())
    {
        canvas->FillRect(whole);
        if (item->IsSelected())
            canvas->FrameRect(whole);
    }
    const ListBox* box = item->GetListBox();
    const bool showIcons = box && box->ShowsIcons();
    if (showIcons)
        if (Picture* icon = item->Icon())
            icon->DrawCenteredIn(Rect(0, 0, iconSpace, height));
    canvas->SetOpacity(255);
    i16 left = textOffset;
    if (showIcons)
        left = i16(left + iconSpace);
    DrawTextInRect(appearance.GetFont(), Rect(left, 0, i16(whole.Width() - left), whole.Height()),
                   item->GetCaption(), taLeft, false);
}
