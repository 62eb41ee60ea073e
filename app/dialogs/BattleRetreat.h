#pragma once

// The retreat from a running battle, as the battle dialog and the battle screen offer it.
//
// The person's side is the invader's when the invader is human, else the defender's. Retreat is
// allowed when that side's owner holds a land next to the battle land and the land has no fortress
// or the person attacks (defenders of a fortress cannot leave it).
//
// Asking pauses a running battle while the world's question "Retreat" shows. Yes: the person's side
// gives up (the invader's when the attacker is human, else the defender's) and the battle stays
// paused; it ends on its next tick. No: the battle is exactly as it was, running or paused.

#include <functional>

class Battle;
class Player;

class BattleRetreat
{
public:
    // The player who watches the battle: the invader when human, else the defender (none for a free
    // land attacked by a computer).
    static Player* HumanPlayer(const Battle& battle);
    static bool IsAllowed(const Battle& battle);
    // Asks the question; true when the side gave up. `pauseChanged` runs after every change of the
    // pause state (the caller's buttons follow it); it may be empty.
    static bool Ask(Battle& battle, const std::function<void()>& pauseChanged);
};
