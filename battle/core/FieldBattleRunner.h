#pragma once

// The battle runner of the battle layer: fights an attack's battle on the land's battle map.
//
// Fight makes the battle map of the attacked land and the battle of the attacker's campaign army
// against the land's garrison, sets the speed of the presentation (200 ticks per second for an
// automatic battle, 50 in the battle dialog, 10 on the battle screen) and starts an automatic one;
// a battle a person watches waits for the person to start it. With a BattleHost installed the
// screens show it (the automatic battle with its long-battle reminder, the battle dialog, the
// battle screen) and run the application's loop until it ends or the application quits. Without
// one the runner starts the battle and ticks it itself, at most `tickBound` ticks: a battle still
// undecided then is broken off, its invader giving up.
//
// The fortress view (the battle screen showing a land's fortress with its garrison wandering) is
// held the same way: ViewFortress makes the land's battle map and the fortress view's battle, and
// EndBattle deletes them, so that the session's end takes them away with an attack's.
//
// Every tick feeds the runner's StalemateWatch with whether a casualty fell or a fortress piece lost
// a level; when the watch says so the invader withdraws and the battle ends.
//
// The battle and its map stay until EndBattle, which deletes the battle first, then the map. A
// second Fight before EndBattle is a fault of the caller. The installer installs and owns the
// runner (see Hook).

#include "foundation/Types.h"
#include "world/players/BattleRunner.h"
#include "world/players/StalemateWatch.h"

class Battle;
class BattleMap;

class FieldBattleRunner : public BattleRunner
{
public:
    // Headless ticks before a battle is broken off: ten minutes of an automatic battle. The stalemate
    // rule ends a battle in which nothing happens much sooner; this bounds one that creeps along.
    static constexpr u32 DefaultTickBound = 120000;

    FieldBattleRunner() = default;
    // A battle still open is ended.
    ~FieldBattleRunner() override;

    Outcome Fight(Player& attacker, Land& target, Presentation presentation) override;
    void EndBattle() override;
    // The land's battle map and the fortress view's battle, until EndBattle; no battle may be open.
    void ViewFortress(Land& land);

    void SetTickBound(u32 ticks) { tickBound = ticks; }
    // The battle and its map of the last Fight until EndBattle; none otherwise.
    Battle* GetBattle() const { return battle; }
    BattleMap* GetMap() const { return map; }

    // The speed a presentation runs at.
    static u8 SpeedOf(Presentation presentation);

protected:
    // Between the battle map and the battle, where the device has just reseeded the random numbers
    // from the clock (BattleMap does); nothing here. Tools that replay a battle by its seed seed
    // them again here.
    virtual void MapMade();
    // After each tick that the runner itself runs (no host shows the battle); nothing here. Tools
    // that trace a battle tick by tick override it.
    virtual void Ticked(const Battle& battle);

private:
    BattleMap* map = nullptr;
    Battle* battle = nullptr;
    StalemateWatch watch;
    u32 tickBound = DefaultTickBound;
};
