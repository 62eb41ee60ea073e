#pragma once

// Every preference the program reads or writes, in one table: its name, its type and the default
// that its readers pass. Readers ask here rather than the store directly, so that a name and its
// default are written once; a name the catalogue does not hold, or read as another type, is a fault
// of the calling code (Verify). Data documents may preset any preference and test it in their
// conditional lines; those go to the store by name and do not pass through here.
//
// Booleans are stored as integers (Settings). "Landscape" defaults by the display: true when the
// screen's frame buffer is landscape (ScreenCanvas::IsLandscape), false otherwise or without a
// screen. Without an installed store every read gives the default and every write does nothing.

#include "foundation/Types.h"

class String;

enum class PreferenceType : u8
{
    String,
    Integer,
    Boolean,
};

struct PreferenceEntry
{
    const char* name;
    PreferenceType type;
    // The integer or boolean default; a string's default is empty.
    i32 value;
    // The default is the display's (only "Landscape").
    bool byDisplay = false;
};

class PreferenceCatalogue
{
public:
    static constexpr u16 Count = 26;
    static const PreferenceEntry Entries[Count];

    // The entry of the name; null for a name the program does not know.
    static const PreferenceEntry* Find(const char* name);

    // The stored value, or the catalogue's default.
    static bool GetBoolean(const char* name);
    static i32 GetInteger(const char* name);
    static String& GetString(String& out, const char* name);
    // The default that readers pass.
    static bool DefaultBoolean(const char* name);
    static i32 DefaultInteger(const char* name);

    static void SetBoolean(const char* name, bool value);
    static void SetInteger(const char* name, i32 value);
    static void SetString(const char* name, const char* value);

private:
    // The entry, which must exist with the type.
    static const PreferenceEntry& Entry(const char* name, PreferenceType type);
};
