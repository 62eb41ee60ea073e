#pragma once

// The base of the program's one preference store: constructing it makes it the current Settings,
// destroying it clears the current pointer (when it is still this store).

#include "foundation/settings/Settings.h"

class InstalledSettings : public Settings
{
public:
    InstalledSettings();
    ~InstalledSettings() override;
};
