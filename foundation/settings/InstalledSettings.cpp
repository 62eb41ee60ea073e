#include "foundation/settings/InstalledSettings.h"

#include "foundation/Verify.h"

InstalledSettings::InstalledSettings()
{
    // The program has one preference store; a second one would silently take the first's place.
    Verify(Current() == nullptr);
    SetCurrent(this);
}

InstalledSettings::~InstalledSettings()
{
    if (Current() == this)
        SetCurrent(nullptr);
}
