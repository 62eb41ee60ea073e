#pragma once

// A battle runner for tests: instead of fighting, each Fight plays the next scripted battle. A
// script says what survives on each side, as a percentage of each count, and how the battle ends;
// a stalemate script lets casualties happen for a while and then none, and leaves the withdrawal
// to the StalemateWatch, as a real runner does. Without a script left, the defender is beaten
// and the invader loses nobody. The runner installs itself while it lives and records every call.

#include "world/military/Army.h"
#include "world/players/BattleRunner.h"

#include <vector>

class ScriptedBattleRunner : public BattleRunner
{
public:
    struct Script
    {
        // What survives of each count, in percent.
        u8 attackerSurvives = 100;
        u8 defenderSurvives = 0;
        u8 won = 1;
        u8 quitting = 0;
        // A stalemate: the survivors above are reached in this many ticks; then nothing happens
        // until the invader withdraws.
        bool stalemate = false;
        u32 ticks = 1;
    };

    // What the attack handed to a Fight.
    struct Call
    {
        Player* attacker;
        Land* target;
        Presentation presentation;
        Army attackerArmy;
        Army defenderArmy;
    };

    ScriptedBattleRunner();
    ~ScriptedBattleRunner() override;

    Outcome Fight(Player& attacker, Land& target, Presentation presentation) override;
    void EndBattle() override;

    std::vector<Script> scripts;
    std::vector<Call> calls;
    std::vector<Outcome> outcomes;
    // EndBattle calls, and EndBattle calls without a battle fought before (a session deleted
    // without a battle running makes one).
    u32 ended = 0;
    u32 unmatchedEnds = 0;

private:
    u32 open = 0;
};
