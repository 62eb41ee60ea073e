#pragma once

// The revolt forecast that the recruit and transfer dialogs show while troops are being moved
// into or out of a land's guard: the guard level the land would have with that many guards and
// people, in the secured label while the land could not revolt and in the warning label
// otherwise, the other label hidden. The land itself is never changed for it.

#include "foundation/Types.h"

class Label;
class Land;
class Player;

class RevoltForecast
{
public:
    // Guards are the land's guard and recruits as they would be; either label may be missing.
    static void Show(const Player& player, const Land& land, u32 guards, u16 population, Label* secured,
                     Label* warning);
    static void Hide(Label* secured, Label* warning);
};
