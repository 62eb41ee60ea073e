#pragma once

// Named preferences (texts, integers, booleans) read with caller-supplied defaults.
//
// The current Settings is the one installed store of the program (the registry store on the
// device); everything that reads preferences goes through Settings::Current(), which is null until
// a store is installed. Stores derive from InstalledSettings, whose construction installs them.
// MemorySettings implements the same interface over in-memory lists for the owners that keep their
// own options (players, the world); tools and tests install a MemoryInstalledSettings.
//
// Booleans are integers: a stored number above 0 reads as true, 0 or a negative number as false, and
// SetBoolean stores 1 or 0.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"

class Node;
class String;

class Settings : public CurrentInstance<Settings>
{
public:
    Settings() : CurrentInstance(CurrentWay::Later) {}
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    virtual ~Settings() = default;

    // The stored text, or the default (a null default gives a string without buffer). Returns out.
    virtual String& GetString(String& out, const char* name, const char* defaultValue) = 0;
    virtual i32 GetInteger(const char* name, i32 defaultValue) = 0;
    virtual bool GetBoolean(const char* name, bool defaultValue);
    virtual void SetString(const char* name, const char* value) = 0;
    virtual void SetInteger(const char* name, i32 value) = 0;
    virtual void SetBoolean(const char* name, bool value);
    // Whether the name holds a value that reads as neither a text nor a number (on the device a
    // text without its terminator, say): damage, which the reads answer with their defaults as if
    // nothing were stored. A store in memory holds none.
    virtual bool HoldsUnreadable(const char*) { return false; }
    // Puts what was set on storage now, so that a crash right after keeps it (the registry
    // store's flush). True when it is there; a store in memory has nothing to do.
    virtual bool Flush() { return true; }

    // Writes a data record of preferences into the current store (nothing without one): each child
    // typed "String", "Integer" or "Boolean" stores its first value under its name (a null text, 0
    // or false when it has none; a boolean is true only for "true"); other children and children
    // without a name are skipped.
    static void LoadTyped(const Node& node);
};
