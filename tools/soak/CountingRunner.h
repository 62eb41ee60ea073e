#pragma once

// The battle layer's runner for soak games, installed while it lives: it notes every battle it
// fights ("<land> won" or "<land> lost", from the attacker's side) until the turn's watch takes
// the notes.

#include "battle/core/FieldBattleRunner.h"

#include <string>
#include <vector>

class CountingRunner : public FieldBattleRunner
{
public:
    CountingRunner() { BattleRunner::Install(this); }

    Outcome Fight(Player& attacker, Land& target, Presentation presentation) override;

    std::vector<std::string> battles;
};
