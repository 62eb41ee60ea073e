#include "foundation/settings/InstalledSettings.h"

InstalledSettings::InstalledSettings()
{
    // The program has one preference store; a second one would silently take the first's place.
    TakeCurrent();
}

InstalledSettings::~InstalledSettings() = default;
