#pragma once

// The game's battle runner for the battle driver: it seeds the random numbers again where the device
// reseeds them from the clock, so that the same seed fights the same battle, and lets a trace look
// at every tick it runs.

#include "battle/core/FieldBattleRunner.h"

#include <functional>

class TracingRunner : public FieldBattleRunner
{
public:
    // The seed set once the battle map is made.
    unsigned seed = 1;
    // Called after every tick while set; none by default.
    std::function<void(const Battle&)> trace;

protected:
    void MapMade() override;
    void Ticked(const Battle& battle) override;
};
