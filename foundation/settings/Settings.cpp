#include "foundation/settings/Settings.h"

Settings* Settings::current = nullptr;

bool Settings::GetBoolean(const char* name, bool defaultValue)
{
    return GetInteger(name, defaultValue ? 1 : 0) > 0;
}

void Settings::SetBoolean(const char* name, bool value)
{
    SetInteger(name, value ? 1 : 0);
}
