/*
 * Plays scripted battles in place of real ones: Fight records the call, takes the next script,
 * scales both armies by its survival percentages and returns the outcome, and EndBattle counts
 * ends against the battles still open.
 */
#include "tests/world/support/ScriptedBattleRunner.h"

#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/StalemateWatch.h"

ScriptedBattleRunner::ScriptedBattleRunner()
{
    BattleRunner::Install(this);
}

ScriptedBattleRunner::~ScriptedBattleRunner() = default;

BattleRunner::Outcome ScriptedBattleRunner::Fight(Player& attacker, Land& target, Presentation presentation)
{
    // The armies are copied into the call before the scaling below, so the record shows what the
    // attack handed in.
    calls.push_back({&attacker, &target, presentation, attacker.GetCampaign(), target.GetGuard()});
    Script script;
    // With no script left, the default Script applies: the attacker keeps everything, the defender
    // keeps nothing, and the attacker wins.
    if (!scripts.empty())
    {
        script = scripts.front();
        scripts.erase(scripts.begin());
    }
    attacker.GetCampaign().ScalePercent(script.attackerSurvives);
    target.GetGuard().ScalePercent(script.defenderSurvives);

    Outcome outcome;
    outcome.quitting = script.quitting;
    outcome.ticks = script.ticks;
    if (script.stalemate)
    {
        StalemateWatch watch;
        // The watch first sees script.ticks ticks with casualties, then only quiet ticks until it
        // reports; the tick on which it reports is counted too.
        for (u32 tick = 0; tick < script.ticks; tick++)
            (void)watch.Tick(true);
        while (!watch.Tick(false))
            outcome.ticks++;
        outcome.ticks++;
        outcome.withdrew = 1;
    }
    else
        outcome.won = script.won;
    outcomes.push_back(outcome);
    open++;
    return outcome;
}

void ScriptedBattleRunner::EndBattle()
{
    ended++;
    if (open == 0)
        unmatchedEnds++;
    else
        open--;
}
