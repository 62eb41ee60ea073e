#pragma once

// The one running battle, or a land's fortress view.
//
// A battle is fought on the current battle map between the invading player's campaign army and the
// garrison of the land; the fortress view shows the garrison wandering in its fortress with no
// enemy. The battle map is made before the battle and deleted after it. A process-wide pointer
// names the current battle from the start of its construction until its destruction; there is at
// most one, and all battle code reaches the battle through it. Everything the field and the units
// tell the battle goes through the static helpers or a null check of Current(), so that the field
// works without a battle too.
//
// Every tick advances the whole battle by one step (Tick). The screens drive the ticks with a timer
// (BattleHost); headless, whoever runs the battle calls Tick. Speeds are ticks per second: 10 on the
// battle screen, 50 in the battle dialog, 200 for an automatic battle. A battle starts paused and
// not started; the screen or the attack starts it. It ends when a side is defeated; ticks go on
// after the end (the units keep acting) until the owner deletes it. The sides fight with the
// players' own armies, so the armies hold the survivors throughout.
//
// Casualties take effect when a side has finished its update: the defenders the invaders kill fall
// at the end of the same tick, while the invaders the defenders kill still act once more in the
// next tick before they fall.
//
// The battle owns its console service ("battle") and its two sides (the invader's is none in the
// fortress view). It keeps a non-owning list of every unit in creation order: each unit appends
// itself when it is made and takes itself out when it is deleted; an index into the list is the
// unit's number.
//
// Sounds queued in a tick wait in `soundsNow`; each tick ages them into the previous and the older
// list, and a sound found in any of the three is not queued again, so one sound starts at most once
// in three ticks. They are heard only on the battle screen.
//
// The battle itself ends only in a defeat. An attack's runner may set a StalemateWatch: when the
// watch sees too many ticks in a row without a casualty or a fortress piece (or the moat) losing a
// level, the invader withdraws: its side gives up, which ends the battle.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/containers/ReferenceList.h"

class BattleConsole;
class BattleHost;
class BattleSide;
class BattleUnit;
class FieldObject;
class Player;
class Sound;
class StalemateWatch;

class Battle : public CurrentInstance<Battle>
{
public:
    // Speeds in ticks per second.
    static constexpr u8 ScreenSpeed = 10;
    static constexpr u8 DialogSpeed = 50;
    static constexpr u8 AutomaticSpeed = 200;

    // The invader's campaign army against the garrison of the current battle map's land, deployed
    // (on a land with a fortress the defenders man it when its integrity is at least
    // MannedIntegrity). Paused and not started.
    explicit Battle(Player* invader);
    // The fortress view of the current battle map's land: the garrison scattered and wandering, no
    // invader; started, running and ended from the start (so gates stand open).
    Battle();
    // A battle of two prepared sides, which it takes over (either may be none), deployed by the
    // caller. Paused and not started.
    Battle(BattleSide* invaderSide, BattleSide* defenderSide);
    // Every unit's orders are cleared first, then the sides (and their units) are deleted; the
    // timer stops.
    ~Battle();

    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    static constexpr u8 MannedIntegrity = 75;

    // Whether the current battle has ended; false without one.
    static bool IsOver();
    // Whether the unit fights for the current battle's defending side; false without a battle.
    static bool IsDefending(const BattleUnit* unit);
    // The other side of the current battle: the invader side for the defender side, else the
    // defender side; none without a battle.
    static BattleSide* GetOpponent(const BattleSide* side);
    // The unit's number: its index in the current battle's list of units; -1 without one.
    static i32 IndexOf(const BattleUnit* unit);

    // One step of the whole battle (see the file's top).
    void Tick();
    void SetSpeed(u8 speed);
    // Started and running (the attack's automatic battle, the screen's start button).
    void Start();
    void SetPaused(bool value) { paused = value ? 1 : 0; }

    Player* GetInvader() const { return invader; }
    Player* GetDefender() const { return defender; }
    BattleSide* GetInvaderSide() const { return invaderSide; }
    BattleSide* GetDefenderSide() const { return defenderSide; }
    // The side the battle screen follows and commands: the invader's when the invader is human,
    // else the defender's.
    BattleSide* GetPlayerSide() const;

    bool HasEnded() const { return ended != 0; }
    bool IsStarted() const { return started != 0; }
    bool IsPaused() const { return paused != 0; }
    // A side is defeated, or the fortress view began: the battle never resumes fighting.
    void End() { ended = 1; }
    u8 GetSpeed() const { return speed; }
    // The period in milliseconds of the timer that ticks the battle at its speed.
    u32 GetTimerPeriod() const { return 1000u / speed; }
    u8 GetFrames() const { return frames; }
    u8 GetFps() const { return fps; }
    // The ticks that ran unpaused since the battle was made.
    u32 GetTickCount() const { return tickCount; }

    // A fortress piece lost a level: the battle view must lay out and repaint its picture.
    void RequestRefit() { refit = 1; }
    bool NeedsRefit() const { return refit != 0; }
    // The remaining ticks of the screen shake after a fortress piece fell.
    void SetShake(u8 ticks) { shake = ticks; }
    u8 GetShake() const { return shake; }
    // Casualties were applied (the screens' summaries refresh; a stalemate is broken).
    void NoteCasualties()
    {
        resultsChanged = 1;
        casualtiesThisTick = 1;
    }
    bool HaveResultsChanged() const { return resultsChanged != 0; }
    // A fortress piece or the moat lost a level (a stalemate is broken).
    void NotePieceFallen() { piecesThisTick = 1; }

    // Queues the sound for this tick; nothing for none or for a sound queued in the last three
    // ticks.
    void QueueSound(Sound* sound);
    const PointerList& GetQueuedSounds() const { return soundsNow; }

    // A cell changed its look (an obstacle or a moat's water is gone). With the battle screen open
    // the view lays out the field and redraws the cell, or, when it shades hidden cells, lays out
    // the whole field at the next tick; otherwise nothing.
    void RefreshCell(u8 x, u8 y);
    // The notices go to every unit that still has soldiers, invaders first, each side in creation
    // order: a unit fell, a field object was destroyed; an invader entered the fortress (to the
    // defenders only).
    void NotifyUnitFallen(BattleUnit* fallen);
    void NotifyFieldChanged(FieldObject* object);
    void NotifyDefenders(BattleUnit* intruder);

    // The attack's withdrawal rule; none by default. The watch must outlive the battle's ticks.
    void SetStalemateWatch(StalemateWatch* watch) { stalemate = watch; }
    // Whether the invader withdrew from a stalemate.
    bool HasInvaderWithdrawn() const { return withdrew != 0; }

    const ReferenceList<BattleUnit>& GetUnits() const { return units; }
    // Called by the units themselves.
    void AddUnit(BattleUnit* unit);
    void RemoveUnit(BattleUnit* unit);

private:
    // Becomes the current battle; paused, not started, nothing ended or changed; speed 10.
    void StartTimer();
    // Deploys both sides on the current battle map (see the constructor).
    void Deploy();
    // The notice goes to every unit with soldiers of the side (none: every side), invaders first.
    template <class Notice> void Notify(const BattleSide* only, Notice notice);
    bool IsDecided() const;

    BattleConsole* console = nullptr;
    Player* invader = nullptr;
    Player* defender = nullptr;
    BattleSide* invaderSide = nullptr;
    BattleSide* defenderSide = nullptr;
    ReferenceList<BattleUnit> units;
    u32 lastSecond = 0;
    u8 frames = 0;
    u8 fps = 0;
    u8 speed = 0;
    u8 shake = 0;
    u8 started = 0;
    u8 paused = 1;
    u8 ended = 0;
    u8 resultsChanged = 0;
    u8 refit = 0;
    u8 timing = 0;
    u8 casualtiesThisTick = 0;
    u8 piecesThisTick = 0;
    u8 withdrew = 0;
    u32 tickCount = 0;
    StalemateWatch* stalemate = nullptr;
    PointerList soundsNow;
    PointerList soundsPrevious;
    PointerList soundsOlder;
};
