/*
 * Reseeds std::rand with seed when the map is made, and passes each tick to trace when set.
 */
#include "tools/battlesim/TracingRunner.h"

#include <cstdlib>

void TracingRunner::MapMade()
{
    std::srand(seed);
}

void TracingRunner::Ticked(const Battle& battle)
{
    if (trace)
        trace(battle);
}
