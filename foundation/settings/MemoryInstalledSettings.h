#pragma once

// The installable in-memory preference store of tools and tests: constructing one makes it the
// current Settings (until it is destroyed), with its values held in a MemorySettings.
//
//   MemoryInstalledSettings settings;          // Settings::Current() == &settings
//   settings.SetBoolean("Square", true);
//   settings.Store().Write(stream);            // the values in MemorySettings' stored form

#include "foundation/settings/InstalledSettings.h"
#include "foundation/settings/MemorySettings.h"

class MemoryInstalledSettings : public InstalledSettings
{
public:
    String& GetString(String& out, const char* name, const char* defaultValue) override
    {
        return store.GetString(out, name, defaultValue);
    }
    i32 GetInteger(const char* name, i32 defaultValue) override
    {
        return store.GetInteger(name, defaultValue);
    }
    void SetString(const char* name, const char* value) override { store.SetString(name, value); }
    void SetInteger(const char* name, i32 value) override { store.SetInteger(name, value); }

    MemorySettings& Store() { return store; }

private:
    MemorySettings store;
};
