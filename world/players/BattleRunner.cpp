/*
 * The base runner's bodies: Fight returns an all-zero Outcome, and EndBattle has nothing to
 * delete.
 */
#include "world/players/BattleRunner.h"

BattleRunner::Outcome BattleRunner::Fight(Player&, Land&, Presentation)
{
    return Outcome();
}

void BattleRunner::EndBattle() {}
