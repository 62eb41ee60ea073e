#include "foundation/settings/System.h"

#include "foundation/Verify.h"

System* System::current = nullptr;

System::System()
{
    Verify(current == nullptr);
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
