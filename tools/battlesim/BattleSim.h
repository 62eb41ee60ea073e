#pragma once

// The battlesim command: loads the game's data as the program does (GameLoader: every archive of
// the data folder mounted together, the first world), prepares a BattleDriver from the options and runs one
// of:
//   run    fights the battle; one JSON line (with --trace, first a line per tick);
//   field  the deployed grid as JSON;
//   path   one path search of a probe unit on the deployed grid, as JSON.
// Bad arguments give one line on `err` and 2; data that does not load gives one line and 1.

#include <iosfwd>
#include <string>
#include <vector>

int RunBattleSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
