#include "world/players/BattleRunner.h"

#include <cassert>

BattleRunner* BattleRunner::current = nullptr;

BattleRunner::~BattleRunner()
{
    if (current == this)
        current = nullptr;
}

BattleRunner::Outcome BattleRunner::Fight(Player&, Land&, Presentation)
{
    return Outcome();
}

void BattleRunner::EndBattle() {}

void BattleRunner::Install(BattleRunner* runner)
{
    assert(!runner || !current);
    current = runner;
}
