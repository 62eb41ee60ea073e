#pragma once

// The program's preference store: one registry key, HKEY_LOCAL_MACHINE "Software\Orvenda\" followed
// by the window title, so that both programs, which share the title, share their preferences. One
// value per preference, named after it: texts as REG_SZ (UTF-16 with the terminator), integers as
// REG_DWORD; booleans are integers (see Settings).
//
// A value of another type than the one asked for, a text without its terminator, or one that does not
// fit the program's 8-bit texts reads as the caller's default; HoldsUnreadable tells a value that
// reads as neither a text nor a number from one never stored. A null text is stored as the empty
// text. When the key cannot be opened, every read gives the default and writes are lost.

#include "foundation/settings/InstalledSettings.h"
#include "platform/wince/WinApi.h"

class String;

class CeRegistry : public InstalledSettings
{
public:
    // title is the window title, as the system object keeps it.
    explicit CeRegistry(const WCHAR* title);
    ~CeRegistry() override;

    String& GetString(String& out, const char* name, const char* defaultValue) override;
    i32 GetInteger(const char* name, i32 defaultValue) override;
    void SetString(const char* name, const char* value) override;
    void SetInteger(const char* name, i32 value) override;
    // A value under the name that reads as neither a text nor a number: of another type, a text
    // without its terminator, or one that does not fit the program's texts.
    bool HoldsUnreadable(const char* name) override;
    // The registry's flush of the key (RegFlushKey).
    bool Flush() override;

    bool IsOpen() const { return key != nullptr; }

private:
    static void OpenRegistryKey(HKEY& out, HKEY root, const char* path);
    static void CloseRegistryKey(HKEY key);
    // The stored text (the caller frees it), or null when none reads.
    static char* ReadRegistryText(HKEY key, const char* name);
    // False, with `out` unchanged, when no number reads.
    static bool ReadRegistryNumber(HKEY key, const char* name, i32& out);
    static String& ReadRegistryString(HKEY key, String& out, const char* name, const char* defaultValue);
    static i32 ReadRegistryInteger(HKEY key, const char* name, i32 defaultValue);
    static void WriteRegistryString(HKEY key, const char* name, const char* value);
    static void WriteRegistryInteger(HKEY key, const char* name, i32 value);

    HKEY key = nullptr;
};
