#pragma once

// The lines of the host's registry file that give a program folder staged for runs of the real
// program (BuiltProgram) the preferences a new game (--new-game) starts from.

#include <string>

namespace ProgramFolder
{
inline const char* const Key = "HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud";

// A registry line of a text value: UTF-16LE with its terminator, as hexadecimal bytes.
inline std::string TextValue(const char* name, const std::string& text)
{
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (char c : text + '\0')
    {
        hex += digits[(static_cast<unsigned char>(c) >> 4) & 15];
        hex += digits[static_cast<unsigned char>(c) & 15];
        hex += "00";
    }
    return std::string(Key) + "\t" + name + "\t1\t" + hex + "\n";
}

inline std::string NumberValue(const char* name, unsigned value)
{
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 4; ++i, value >>= 8)
    {
        hex += digits[(value >> 4) & 15];
        hex += digits[value & 15];
    }
    return std::string(Key) + "\t" + name + "\t4\t" + hex + "\n";
}
} // namespace ProgramFolder
