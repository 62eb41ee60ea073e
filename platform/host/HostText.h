#pragma once

// Text conversions of the host stand-in: the device's UTF-16 texts against the host's UTF-8 names
// and paths. Every conversion either gives the whole text or fails; nothing is cut or replaced.

#include "platform/host/WinTypes.h"

#include <string>

class HostText
{
public:
    // The length of a NUL-terminated UTF-16 text in code units; 0 for null.
    static std::size_t Length(const WCHAR* text);
    // False for null or an unpaired surrogate.
    static bool ToUtf8(const WCHAR* text, std::string& out);
    // False for a malformed, overlong or surrogate-encoding sequence, or a NUL inside the text.
    static bool ToUtf16(const char* text, std::size_t length, std::u16string& out);
    // A device path as a host path: UTF-8 with every backslash turned into '/'. False for null, an
    // empty path or a text that ToUtf8 refuses.
    static bool ToHostPath(const WCHAR* path, std::string& out);
    // Compares without regard to the case of ASCII letters; 0 when equal.
    static int CompareNoCase(const std::u16string& a, const std::u16string& b);
    static int CompareNoCase(const std::string& a, const std::string& b);
    // Matches a name against a pattern of '*' (any run, empty too) and '?' (one code unit) without
    // regard to the case of letters up to U+00FF; "*.*" matches every name, as on the device.
    static bool MatchesNoCase(const std::u16string& name, const std::u16string& pattern);
};
