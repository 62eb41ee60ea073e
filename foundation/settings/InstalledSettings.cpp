#include "foundation/settings/InstalledSettings.h"

InstalledSettings::InstalledSettings()
{
    SetCurrent(this);
}

InstalledSettings::~InstalledSettings()
{
    if (Current() == this)
        SetCurrent(nullptr);
}
