#pragma once

// battleview: the battle screen of the program's data over a battle set up as the battle simulator
// sets it up (BattleDriver: a land, its fortress and garrison, an invading army), on the platform's
// classes: without a window when a picture, a dump, a trace or a script is asked for, otherwise in
// a window until it is closed. The screen shows the battle as an attack shows it (waiting for its
// start, the invader a computer player of the character or, with --human, the person of the new game
// the viewer plays), or the land's fortress view. Then, in this order: the field turned left, the
// shades, the walls lowered, the debug overlay and grid, the ticks (the battle started first), the
// script; the picture, the dump and the trace are of the screen as it is then. See Usage.

#include <ostream>
#include <string>
#include <vector>

class BattleviewTool
{
public:
    // The command line without the program's name; 0 done, 1 the work failed, 2 a wrong command
    // line (one line on `err`).
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
