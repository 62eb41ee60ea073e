/*
 * Base platform hooks: most do nothing, the battery reads full, and the random generator is seeded
 * from the clock.
 */
#include "foundation/settings/System.h"

System::System() = default;

System::~System() = default;

void System::Minimize() {}

u8 System::BatteryPercent()
{
    return 100;
}

void System::ResetIdle() {}

void System::Init()
{
    SeedRandom(Ticks());
}
