#pragma once

// The game won end to end: the person against one computer ruler at "Squire" on Fenreach, played
// through the program's screens and dialogs one human turn per run (WholeGameDriver). Each run's
// script is written from the state the run before logged at the turn's start, and rehearsed
// (WholeGameDriver::Rehearse) to learn what a script cannot ask: which attack the battle wins, and
// which forms the computer's turn opens for the person. Two plays of the game give the same logs,
// pictures and saves. Failures are reported to the running test (gtest); the benchmark that
// replays the game has none to report to and looks at what the game left.

#include "tests/e2e/support/PlayOutputs.h"

#include <string>

class WonGame
{
public:
    // Plays until the victory or at most `turns` turns, by the program at the screen size ("WxH").
    // Returns what the game left; `reached` is the last turn started, and `runMilliseconds`, when
    // given, grows by the processor time of the game's runs (their processes', the rehearsals left
    // out).
    static PlayOutputs::Files Play(const std::string& program, const std::string& screen, int turns,
                                   int& reached, double* runMilliseconds = nullptr);
};
