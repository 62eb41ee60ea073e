/*
 * Counts battle ticks without progress; progress resets the count, which otherwise rises to
 * QuietTicks and stays there.
 */
#include "world/players/StalemateWatch.h"

bool StalemateWatch::Tick(bool progress)
{
    if (progress)
        quiet = 0;
    else if (quiet < QuietTicks)
        quiet++;
    return quiet >= QuietTicks;
}
