#pragma once

// How every tool meets its command line, alike in all of them:
//
// - "--help" or "-h" anywhere prints the whole usage on the standard output and ends with 0;
// - a command line the tool cannot take (an unknown command or option, a missing or bad value, a
//   repeated single option) is one line on the standard error, "<tool>: <what>", ending with 2;
// - work that fails (an input that cannot be read or is no such file, an output that cannot be
//   written) is one line, "<tool>: <what>", ending with 1;
// - done is 0.
//
// It needs nothing but the standard library, so that every tool can use it.

#include <cstdint>
#include <string>
#include <vector>

class CommandLine
{
public:
    static constexpr int Done = 0;
    static constexpr int Failed = 1;
    static constexpr int Misused = 2;

    // True when an argument after the program's name is "--help" or "-h".
    static bool AsksForHelp(int argc, const char* const* argv);
    static bool AsksForHelp(const std::vector<std::string>& arguments);
    // Prints the usage on the standard output: Done, or Failed when it cannot be written.
    static int Help(const char* usage);
    // "<tool>: <message>" on the standard error; Failed.
    static int Fail(const char* tool, const std::string& message);
    // "<tool>: <message> (<tool> --help shows the usage)" on the standard error; Misused.
    static int Misuse(const char* tool, const std::string& message);

    // A whole number of up to ten digits, nothing else (no sign, no space), at most limit: false
    // leaves value as it was.
    static bool ParseNumber(const std::string& text, std::uint32_t limit, std::uint32_t& value);
};
