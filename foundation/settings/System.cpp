#include "foundation/settings/System.h"

System* System::current = nullptr;

System::System()
{
    current = this;
}

System::~System()
{
    if (current == this)
        current = nullptr;
}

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
