#pragma once

// What the soak tool, the session tests and the benchmarks check of a running session.

#include "foundation/Types.h"

#include <string>
#include <vector>

class Session;

// The session's state as text, without object identifiers (objects made after a restore get other
// identifiers than in the game played straight through): the turn, the current player, every
// player, land and relation with the players named by their place in the turn order.
std::string DumpSession(const Session& session);

// The broken invariants, one line each; empty when all hold: one relation per pair of players,
// each relation's level band holds its rating, lands and owners agree both ways, vanished players
// own nothing, live players have a location, no land is above its maximum population.
std::vector<std::string> CheckInvariants(const Session& session);

// The soldiers in all garrisons of the map, and those recruited this turn.
u32 CountGarrisons(const Session& session);
u32 CountRecruits(const Session& session);
