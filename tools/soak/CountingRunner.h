#pragma once

// The battle layer's runner for soak games, installed while it lives: it notes every battle it
// fights ("<land> won" or "<land> lost", from the attacker's side), and the lands of those it had
// to break off at its bound of ticks (battles that would never end), until the turn's watch takes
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
    std::vector<std::string> brokenOff;
};
