#pragma once

// Preferences held in memory, for the owners that keep options of their own (each player, the
// world). It is never the current Settings: its owner creates and destroys it. The same class backs
// MemoryInstalledSettings, the installable store of tools and tests.
//
// Entries are kept in two owning lists in the order they were first set; names compare exactly.
//
// Stored form (little-endian):
//   u16 string count, then per entry the stored String name and the stored String value
//   u16 integer count, then per entry the stored String name and a u32 value

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/Serializable.h"
#include "foundation/text/String.h"
#include "foundation/text/StringPair.h"

class MemorySettings : public Settings, public Serializable
{
public:
    struct IntegerEntry
    {
        String name;
        u32 value = 0;
    };

    MemorySettings() = default;

    String& GetString(String& out, const char* name, const char* defaultValue) override;
    i32 GetInteger(const char* name, i32 defaultValue) override;
    // Replaces the value of the entry of that name, or appends a new entry. When the heap fails the
    // store keeps what it had.
    void SetString(const char* name, const char* value) override;
    void SetInteger(const char* name, i32 value) override;

    u16 StringCount() const { return strings.Count(); }
    u16 IntegerCount() const { return integers.Count(); }

    // Appends every stored entry as read, without looking for an existing entry of the same name:
    // the owner reads into a newly made store. Stops at the end of the stream's data.
    void Read(InStream& in) override;
    void Write(OutStream& out) const override;

private:
    StringPair* FindString(const char* name) const;
    IntegerEntry* FindInteger(const char* name) const;

    ObjectList<StringPair> strings;
    ObjectList<IntegerEntry> integers;
};
