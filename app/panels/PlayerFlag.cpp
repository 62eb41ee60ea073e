/*
 * Sets an image to a player's nation flag, dyed through a filter this object owns and refills from
 * the player's colour and alpha on each call. With no player, the image gets no filter and the
 * free-land picture.
 */
#include "app/panels/PlayerFlag.h"

#include "media/pictures/Icon.h"
#include "ui/controls/Image.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/Player.h"

void PlayerFlag::Show(Image* image, const Player* player, Picture* freePicture)
{
    if (!image)
        return;
    if (!player)
    {
        image->SetFilter(nullptr);
        image->SetPicture(freePicture);
        return;
    }
    const BlendFilter& colours = player->GetFilter();
    filter.SetColor(colours.GetColor());
    filter.SetAlpha(colours.Alpha());
    const Character* character = player->GetCharacter();
    const Nation* nation = character ? character->GetNation() : nullptr;
    // The filter is set even when the character or nation is missing, so the image then has the
    // player's colour but no picture.
    image->SetFilter(&filter);
    image->SetPicture(nation ? nation->GetFlag() : nullptr);
}
