#pragma once

// soak: plays computer games on a map of the game's packed data without screens and checks them
// after every turn.
//
//     soak (--map ID | --load FILE) --data DIR [--players N] [--turns T] [--seed S] [--check-images]
//          [--save-at K FILE] [--console FILE] [--json]
//
// N computer players (the map's most by default) play up to T rounds (300) or until one is left.
// Battles are fought by the battle layer's runner. The random generator is seeded before every
// turn from the seed, the round and the player's place only, so the same arguments give the same
// bytes, and a game saved after round K (--save-at) and loaded (--load) plays on exactly as the
// game played straight through.
//
// Printed: per round one line per player (lands, troops, money, ally, cheat flag) and the round's
// events (attacks, battles, captures, records that arrived, scouting, trades, vanishes); at the end
// the result and the totals. --json prints the same as one JSON object per
// line. --console FILE types its lines "ROUND TEXT" into a console client after that round and
// prints the answers.
//
// After every turn: the turn ended once; lands and owners agree; one relation per pair, each in the
// band of its rating; troops rose only by recruits and where an incident struck; in the turn's
// actions goods only moved between treasury and market or were spent, and all players' money rose
// at most by the sales at the market's prices; --check-images: the game saved, loaded and saved
// again gives the same image. A broken check, or a turn or battle that does not end, names the
// round and the player and ends with status 1, as does data that cannot be read; a wrong command
// line (among others more players than the map takes, --map or --players with --load, --save-at
// after the last round, an option given twice) ends with one line and status 2; --help prints the
// usage.

#include <iosfwd>
#include <string>
#include <vector>

int RunSoak(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
