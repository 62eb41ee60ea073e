/*
 * Runs one battle between two sides on the current battle map. The constructors register the
 * battle as current and start the host's timer through StartTimer. They then build or take over
 * the sides and deploy them, either from the invader's campaign and the land's garrison, or as the
 * garrison alone for the fortress view. Tick advances the map and both sides, ends the battle on a
 * defeat or a stalemate withdrawal, and hands summaries, refits, shake, sounds and view following
 * to the host while a form is open. Units report back through AddUnit, RemoveUnit and the Notify
 * family.
 */
#include "battle/core/Battle.h"

#include "battle/console/BattleConsole.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/settings/System.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/players/StalemateWatch.h"

namespace
{
u32 Now()
{
    System* system = System::Current();
    // Without a System the clock reads 0 and a second never passes in Tick, so fps keeps the value
    // SetSpeed gave it.
    return system ? system->Ticks() : 0;
}

u32 TicksPerSecond()
{
    System* system = System::Current();
    return system ? system->TicksPerSecond() : 1000;
}

Land* BattleLand()
{
    BattleMap* map = BattleMap::Current();
    return map ? map->GetLand() : nullptr;
}
} // namespace

Battle::Battle(Player* invader) : CurrentInstance(CurrentWay::Later), invader(invader)
{
    StartTimer();
    Land* land = BattleLand();
    defender = Player::OwnerOf(land);
    Army* garrison = land ? &land->GetGuard() : nullptr;
    u16 invaders = invader ? invader->GetCampaign().TotalCount() : 0;
    u16 defenders = garrison ? garrison->TotalCount() : 0;
    // Both sides are cut to the scale of the larger army.
    u16 total = invaders > defenders ? invaders : defenders;
    // A missing invader or garrison still gets an empty side, because Deploy uses both pointers
    // without a null check.
    invaderSide = invader ? new BattleSide(invader->GetCampaign(), total, invader) : new BattleSide;
    defenderSide = garrison ? new BattleSide(*garrison, total, defender) : new BattleSide;
    Deploy();
}

Battle::Battle() : CurrentInstance(CurrentWay::Later)
{
    StartTimer();
    Land* land = BattleLand();
    defender = Player::OwnerOf(land);
    // Ended is set from the start, so Tick never decides the battle, applies a stalemate or
    // follows a side. The invader side stays null, so GetOpponent answers none for the defenders.
    defenderSide = land ? new BattleSide(land->GetGuard(), 0, defender) : new BattleSide;
    defenderSide->ScatterUnits();
    defenderSide->Refresh();
    paused = 0;
    ended = 1;
    started = 1;
}

Battle::Battle(BattleSide* invaderSide, BattleSide* defenderSide) : CurrentInstance(CurrentWay::Later)
{
    StartTimer();
    // The sides are now owned here and deleted by the destructor.
    this->invaderSide = invaderSide;
    this->defenderSide = defenderSide;
    // Units the sides made before the battle existed join its list now.
    BattleSide* sides[] = {invaderSide, defenderSide};
    // The Contains check keeps a unit from being listed twice when it already appended itself
    // through AddUnit.
    for (BattleSide* side : sides)
        if (side)
            for (BattleUnit* unit : side->GetUnits())
                if (!units.Contains(unit))
                    (void)units.Append(unit);
}

Battle::~Battle()
{
    // Orders are cleared while every unit and both sides still exist, before any side deletes its
    // units.
    for (BattleUnit* unit : units)
        unit->ClearOrders();
    delete console;
    delete invaderSide;
    delete defenderSide;
    // timing is 1 only when StartTimer found a host, so a headless battle never calls StopTimer.
    if (timing)
        if (BattleHost* host = BattleHost::Current())
            host->StopTimer();
}

void Battle::StartTimer()
{
    // One battle at a time.
    TakeCurrent();
    console = new BattleConsole;
    if (BattleHost* host = BattleHost::Current())
    {
        // timing is set before SetSpeed below, so SetSpeed replaces this period 0 with the real
        // one on the host.
        host->StartTimer(0);
        timing = 1;
    }
    paused = 1;
    started = 0;
    ended = 0;
    resultsChanged = 0;
    refit = 0;
    shake = 0;
    SetSpeed(ScreenSpeed);
}

void Battle::Deploy()
{
    BattleMap* map = BattleMap::Current();
    u8 s = map ? map->GetSize() : 0;
    Fortress* fortress = map ? map->GetFortress() : nullptr;
    if (!fortress)
    {
        // Example: a map of size 30 gives the invaders (0, 0, 10, 30) and the defenders (20, 0,
        // 10, 30).
        invaderSide->Deploy(0, 0, static_cast<u8>(s / 3), s, 3);
        defenderSide->Deploy(static_cast<u8>(2 * s / 3), 0, static_cast<u8>(s / 3), s, 2);
        return;
    }
    u8 depth = BattleSide::StripDepth;
    // The guard keeps a map smaller than StripDepth from wrapping s - depth to a large byte.
    invaderSide->Deploy(0, static_cast<u8>(s > depth ? s - depth : 0), s, depth, 0);
    if (fortress->GetIntegrity() < MannedIntegrity)
        defenderSide->Deploy(0, 0, s, depth, 1);
    else
        defenderSide->DeployInFortress(fortress);
}

bool Battle::IsOver()
{
    Battle* battle = Current();
    return battle && battle->HasEnded();
}

bool Battle::IsDefending(const BattleUnit* unit)
{
    Battle* battle = Current();
    // The defenderSide check stops a unit with no side from matching a null defender side.
    return battle && unit && battle->defenderSide && unit->GetSide() == battle->defenderSide;
}

BattleSide* Battle::GetOpponent(const BattleSide* side)
{
    Battle* battle = Current();
    if (!battle)
        return nullptr;
    // Any side other than the defenders', including none, gets the defenders. In the fortress view
    // the defenders' opponent is null.
    return side == battle->defenderSide ? battle->invaderSide : battle->defenderSide;
}

i32 Battle::IndexOf(const BattleUnit* unit)
{
    Battle* battle = Current();
    return battle ? battle->units.IndexOf(unit) : -1;
}

BattleSide* Battle::GetPlayerSide() const
{
    // Example: a human invader gets the invader side; a computer invader, or the fortress view
    // with no invader, gets the defender side.
    return invader && invader->IsHuman() && invaderSide ? invaderSide : defenderSide;
}

void Battle::SetSpeed(u8 ticksPerSecond)
{
    // Speed 0 is raised to 1, so GetTimerPeriod never divides by zero. The fps count restarts from
    // the new speed.
    speed = ticksPerSecond > 0 ? ticksPerSecond : 1;
    frames = 0;
    fps = speed;
    lastSecond = Now();
    if (timing)
        if (BattleHost* host = BattleHost::Current())
            host->SetTimerPeriod(GetTimerPeriod());
}

void Battle::Start()
{
    started = 1;
    paused = 0;
}

bool Battle::IsDecided() const
{
    return (invaderSide && invaderSide->IsDefeated()) || (defenderSide && defenderSide->IsDefeated());
}

void Battle::Tick()
{
    BattleHost* host = BattleHost::Current();
    bool screen = host && host->IsScreenOpen();
    bool dialog = host && host->IsDialogOpen();
    if (paused)
    {
        // A side defeated while paused still ends the battle, so the screens see the end without
        // unpausing.
        if (!ended && IsDecided())
            ended = 1;
        if (screen)
            host->InvalidateView();
        return;
    }
    if (!ended)
        if (System* system = System::Current())
            system->ResetIdle();
    (void)soundsOlder.Assign(soundsPrevious);
    (void)soundsPrevious.Assign(soundsNow);
    soundsNow.Clear();
    frames++;
    u32 now = Now();
    // The unsigned subtraction stays right across a wrap of the clock.
    if (now - lastSecond >= TicksPerSecond())
    {
        lastSecond = now;
        fps = frames;
        frames = 0;
    }
    tickCount++;
    casualtiesThisTick = 0;
    piecesThisTick = 0;

    if (BattleMap* map = BattleMap::Current())
        map->Tick();
    if (invaderSide)
        invaderSide->Update();
    if (defenderSide)
        defenderSide->Update();
    // The watch is told whether anything fell this tick. Its true answer makes the invader give
    // up, and IsDecided just below then ends the battle in the same tick.
    if (stalemate && !ended && invaderSide && stalemate->Tick(casualtiesThisTick || piecesThisTick))
    {
        invaderSide->GiveUp();
        withdrew = 1;
    }
    if (!ended && IsDecided())
        ended = 1;

    // The summary is preferred to the dialog's armies. The flag is cleared even with neither open,
    // so stale changes are not refreshed later.
    if (resultsChanged)
    {
        if (screen)
            host->RefreshSummary();
        else if (dialog)
            host->RefreshArmies();
        resultsChanged = 0;
    }
    if (refit)
    {
        if (screen)
        {
            host->LayoutField();
            host->ComputeHiddenCells();
            host->FitToPicture();
        }
        // Refit is cleared whether or not the screen was open to do it.
        refit = 0;
    }
    if (shake > 0)
    {
        if (screen)
        {
            Point scroll = host->GetScrollPosition();
            // Odd counts scroll down 1 and even counts up 1. Example: shake 4 runs -1, +1, -1, +1,
            // leaving the view where it started.
            host->SetScrollPosition(scroll.x, static_cast<i16>(scroll.y + (shake % 2 ? 1 : -1)));
        }
        shake--;
    }
    if (screen)
    {
        // Sounds play after both sides have updated, so sounds queued by this tick's actions are
        // heard in the same tick.
        for (u16 i = 0; i < soundsNow.Count(); i++)
            host->PlaySound(static_cast<Sound*>(soundsNow.At(i)));
        if (invaderSide && !ended)
            if (BattleSide* followed = GetPlayerSide())
                followed->FollowView();
        host->InvalidateView();
    }
}

void Battle::QueueSound(Sound* sound)
{
    // A sound in any of the three lists is dropped, so one sound starts at most once in three
    // ticks.
    if (!sound || soundsNow.Contains(sound) || soundsPrevious.Contains(sound) || soundsOlder.Contains(sound))
        return;
    soundsNow.Append(sound);
}

void Battle::RefreshCell(u8 x, u8 y)
{
    BattleHost* host = BattleHost::Current();
    if (!host || !host->IsScreenOpen())
        return;
    // With shades, one changed cell can change what is hidden elsewhere, so the whole field is
    // refitted at the next tick instead.
    if (host->ShowsShades())
    {
        refit = 1;
        return;
    }
    host->LayoutField();
    host->RedrawCell(x, y);
}

template <class Notice> void Battle::Notify(const BattleSide* only, Notice notice)
{
    // The walk holds a copy: a notice may add nothing to the list, but a unit's code must not be
    // able to disturb the walk.
    PointerList listeners(units.Count());
    // Two passes put the invaders ahead of the defenders whatever the creation order; `only`
    // limits the walk to one side.
    for (BattleUnit* unit : units)
        if (unit->GetSide() == invaderSide && (!only || only == invaderSide))
            listeners.Append(unit);
    for (BattleUnit* unit : units)
        if (unit->GetSide() != invaderSide && (!only || unit->GetSide() == only))
            listeners.Append(unit);
    for (u16 i = 0; i < listeners.Count(); i++)
    {
        BattleUnit* unit = static_cast<BattleUnit*>(listeners.At(i));
        // Soldiers are checked at delivery time, so a unit that lost its last soldiers to an
        // earlier notice in the same walk is skipped.
        if (unit->GetSoldiers() > 0)
            notice(unit);
    }
}

void Battle::NotifyUnitFallen(BattleUnit* fallen)
{
    Notify(nullptr, [fallen](BattleUnit* unit) { unit->OnUnitFallen(fallen); });
}

void Battle::NotifyFieldChanged(FieldObject* object)
{
    Notify(nullptr, [object](BattleUnit* unit) { unit->OnFieldChanged(object); });
}

void Battle::NotifyDefenders(BattleUnit* intruder)
{
    if (defenderSide)
        Notify(defenderSide, [intruder](BattleUnit* unit) { unit->OnDefenderNotice(intruder); });
}

void Battle::AddUnit(BattleUnit* unit)
{
    // No duplicate check here; the side-taking constructor checks Contains itself.
    units.Append(unit);
}

void Battle::RemoveUnit(BattleUnit* unit)
{
    units.Remove(unit);
}
