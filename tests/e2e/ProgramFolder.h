#pragma once

// A program folder for runs of the real program: the program file and the build's archives copied
// into a folder of their own, laid out as the build lays out its own (Wide.wad among the archives
// at every screen size), and the lines of the host's registry file that give the preferences a new game
// (--new-game) starts from.

#include <filesystem>
#include <string>

namespace ProgramFolder
{
inline const char* const Key = "HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud";

inline void Stage(const std::filesystem::path& folder, const std::string& program)
{
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(MARCHFEUD_PROGRAM_DIR))
        if (entry.path().extension() == ".wad" || entry.path().filename() == program)
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
}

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
