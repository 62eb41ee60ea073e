#include "battle/core/FieldBattleRunner.h"

#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "foundation/Verify.h"

FieldBattleRunner::~FieldBattleRunner()
{
    EndBattle();
}

u8 FieldBattleRunner::SpeedOf(Presentation presentation)
{
    switch (presentation)
    {
    case Presentation::Automatic:
        return Battle::AutomaticSpeed;
    case Presentation::Dialog:
        return Battle::DialogSpeed;
    case Presentation::Screen:
        break;
    }
    return Battle::ScreenSpeed;
}

BattleRunner::Outcome FieldBattleRunner::Fight(Player& attacker, Land& target, Presentation presentation)
{
    // Every Fight is followed by its EndBattle before the next.
    Verify(!battle && !map);
    map = new BattleMap(&target);
    MapMade();
    battle = new Battle(&attacker);
    watch.Reset();
    battle->SetStalemateWatch(&watch);
    battle->SetSpeed(SpeedOf(presentation));
    // A battle a person watches waits for the person to start it; an unseen one starts at once.
    if (presentation == Presentation::Automatic)
        battle->Start();

    Outcome outcome;
    BattleHost* host = BattleHost::Current();
    BattleHost::Shown shown = host ? host->RunBattle(*battle, presentation) : BattleHost::Shown::No;
    // The game may end while the battle is shown: its session's end deletes the battle (EndBattle).
    if (!battle)
    {
        outcome.quitting = 1;
        return outcome;
    }
    if (shown == BattleHost::Shown::Quitting)
        outcome.quitting = 1;
    else if (shown == BattleHost::Shown::No)
    {
        // Nobody shows it: it runs at once.
        battle->Start();
        while (!battle->HasEnded() && battle->GetTickCount() < tickBound)
        {
            battle->Tick();
            Ticked(*battle);
        }
        if (!battle->HasEnded())
        {
            battle->GetInvaderSide()->GiveUp();
            battle->End();
            outcome.brokenOff = 1;
        }
    }
    outcome.withdrew = battle->HasInvaderWithdrawn() ? 1 : 0;
    BattleSide* defenders = battle->GetDefenderSide();
    outcome.won = !outcome.quitting && !outcome.withdrew && !outcome.brokenOff && defenders->IsDefeated() &&
                  !battle->GetInvaderSide()->IsDefeated();
    outcome.ticks = battle->GetTickCount();
    return outcome;
}

void FieldBattleRunner::ViewFortress(Land& land)
{
    Verify(!battle && !map);
    map = new BattleMap(&land);
    battle = new Battle();
}

void FieldBattleRunner::MapMade() {}

void FieldBattleRunner::Ticked(const Battle&) {}

void FieldBattleRunner::EndBattle()
{
    delete battle;
    battle = nullptr;
    delete map;
    map = nullptr;
}
