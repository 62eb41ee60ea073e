#pragma once

// The values a player's turn works out on its way and throws away: the sums of the turn start,
// the automatic trade's needs and the copies a trade is tried on. A player makes one set at its
// first turn and uses it again every turn, so that a turn in the steady state takes nothing from
// the heap for them; a player that never plays (one only loaded and saved again) never makes it.
//
// Each step of the turn uses its own members and calls no step that uses the same ones, so that
// one never overwrites a value another is still working with.

#include "foundation/containers/PointerArray.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"

class Land;

class TurnScratch
{
public:
    // The turn start's sums, handed to the turn's stock record.
    Stock income;
    Stock paidUpkeep;
    Stock sold;
    Stock bought;
    Stock alloc;
    // The upkeep of the forces, and the forces it is worked out from.
    Stock upkeep;
    Army forces;
    // The automatic trade's needs, surplus and shortfall, and the fortresses' missing stock.
    Stock need;
    Stock surplus;
    Stock missing;
    Stock fortressNeed;
    // The treasury and the market's goods as a trade would leave them.
    Stock treasury;
    Stock goods;
    // What scouts saw of a land's garrison.
    Army seen;
    // The lands the incident step walks over (a revolt takes its land out of the player's list).
    PointerArray<Land> walk;
};
