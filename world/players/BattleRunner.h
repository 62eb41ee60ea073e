#pragma once

// The battle as the attack sees it.
//
// An attack on a defended land is decided by a battle of the battle layer, which sits above the
// world: it installs one BattleRunner at start-up. Given the attacker and the attacked land, the
// runner makes the battle map of the land and the battle of the attacker's campaign army against
// the land's garrison, fights it in the presentation asked for and reports the outcome. The battle
// fights with the players' own armies: when Fight returns, the attacker's campaign army and the
// land's garrison hold the survivors. The battle and its map stay until EndBattle, so that the
// battle screen can go on showing the field while the attack shows the outcome; every Fight is
// followed by its EndBattle, which deletes both. The session calls EndBattle as well when it is
// deleted, so that no battle outlives the players and lands it fights over; without a battle
// EndBattle does nothing.
//
// A battle whose sides cannot reach each other would never end: when StalemateWatch::QuietTicks
// battle ticks pass with no casualty and no fortress piece falling, the runner lets the invader
// withdraw and reports it (the attack fails). A runner without a screen also stops ticking at a
// bound of its own and reports such a battle as broken off.
//
// With no runner installed no battle can be fought: the attack refuses every land with a
// garrison. The installer keeps ownership (see Hook).

#include "foundation/Hook.h"
#include "foundation/Types.h"

class Land;
class Player;

class BattleRunner : public Hook<BattleRunner>
{
public:
    // How a battle is shown: unseen at the fastest speed while no human takes part; in the battle
    // dialog when the human side's option "QuickBattle" is on; on the battle screen otherwise.
    enum class Presentation : u8
    {
        Automatic,
        Dialog,
        Screen,
    };

    struct Outcome
    {
        // The defender's side was defeated.
        u8 won = 0;
        // The application began to quit during the battle; the armies are as the battle left them.
        u8 quitting = 0;
        // The invader withdrew from a stalemate.
        u8 withdrew = 0;
        // A runner without a screen broke the battle off at its bound of ticks; the invader
        // withdrew. A battle that ends by the rules never gets here.
        u8 brokenOff = 0;
        // The battle ticks that ran.
        u32 ticks = 0;
    };

    // Fights the attacker's campaign army against the land's garrison. The base fights no battle
    // and reports it lost.
    virtual Outcome Fight(Player& attacker, Land& target, Presentation presentation);
    // Deletes the battle and the battle map of the last Fight; nothing when there is none.
    virtual void EndBattle();
};
