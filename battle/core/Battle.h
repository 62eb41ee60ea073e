#pragma once

// The one running battle (or a land's fortress view), as the battle field sees it.
//
// A process-wide pointer names the current battle: the constructor sets it and the destructor
// clears it; there is at most one at a time, and all battle code reaches the battle through it.
// Everything the field tells the battle goes through the static helpers or a null check of
// Current(), so the field works headless and in tests without a battle: then nothing has ended,
// nobody defends, and refits, shakes, sounds and redraws go nowhere.
//
// The battle owns its two sides (the invader's is none in the fortress view). It keeps a
// non-owning list of every unit of both sides in creation order: each unit appends itself when it
// is made and takes itself out when it is deleted; an index into the list is the unit's number.
//
// The sounds queued in a tick wait in `soundsNow`; the battle's tick ages them into the previous
// and the older list, and a sound found in any of the three is not queued again, so that one sound
// starts at most once in three ticks.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/containers/ReferenceList.h"

class BattleSide;
class BattleUnit;
class FieldObject;
class Sound;

class Battle
{
public:
    // A battle between the two sides, which it takes over; becomes the current battle.
    Battle(BattleSide* invaderSide, BattleSide* defenderSide);
    ~Battle();

    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    static Battle* Current() { return current; }
    // Whether the current battle has ended; false without one.
    static bool IsOver();
    // Whether the unit fights for the current battle's defending side; false without a battle.
    static bool IsDefending(const BattleUnit* unit);

    BattleSide* GetInvaderSide() const { return invaderSide; }
    BattleSide* GetDefenderSide() const { return defenderSide; }

    bool HasEnded() const { return ended != 0; }
    // A side is defeated, or the fortress view began: the battle never resumes fighting.
    void End() { ended = 1; }

    // A fortress piece lost a level: the battle view must lay out and repaint its picture.
    void RequestRefit() { refit = 1; }
    bool NeedsRefit() const { return refit != 0; }
    // The remaining ticks of the screen shake after a fortress piece fell.
    void SetShake(u8 ticks) { shake = ticks; }
    u8 GetShake() const { return shake; }

    // Queues the sound for this tick; nothing for none or for a sound queued in the last three
    // ticks.
    void QueueSound(Sound* sound);
    const PointerList& GetQueuedSounds() const { return soundsNow; }

    // A cell changed its look (an obstacle or a moat's water is gone). The battle screen redraws
    // it once it shows the battle; headless nothing is drawn.
    void RefreshCell(u8 x, u8 y);
    // A field object was destroyed: every unit that still has soldiers hears of it, invaders
    // first, in creation order.
    void NotifyFieldChanged(FieldObject* object);

    const ReferenceList<BattleUnit>& GetUnits() const { return units; }
    // Called by the units themselves.
    void AddUnit(BattleUnit* unit);
    void RemoveUnit(BattleUnit* unit);

private:
    BattleSide* invaderSide;
    BattleSide* defenderSide;
    ReferenceList<BattleUnit> units;
    u8 shake = 0;
    u8 ended = 0;
    u8 refit = 0;
    PointerList soundsNow;
    PointerList soundsPrevious;
    PointerList soundsOlder;

    static Battle* current;
};
