/*
 * Picks one of two labels by whether Player::RevoltChance is zero for the given guards and
 * population, captions it with Player::GuardLevel and hides the other.
 */
#include "app/dialogs/RevoltForecast.h"

#include "ui/controls/Label.h"
#include "world/players/Player.h"

void RevoltForecast::Show(const Player& player, const Land& land, u32 guards, u16 population, Label* secured,
                          Label* warning)
{
    const bool calm = player.RevoltChance(&land, guards, population) == 0;
    Label* shown = calm ? secured : warning;
    Label* hidden = calm ? warning : secured;
    if (shown)
    {
        // The caption is the guard level, not the chance.
        shown->SetCaption(nullptr, i32(player.GuardLevel(&land, guards, population)));
        shown->SetVisible(true);
    }
    if (hidden)
        hidden->SetVisible(false);
}

void RevoltForecast::Hide(Label* secured, Label* warning)
{
    // Either label may be null and is then skipped.
    for (Label* label : {secured, warning})
        if (label)
            label->SetVisible(false);
}
