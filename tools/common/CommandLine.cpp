/*
 * Implements the shared command-line conventions: help detection over raw argv or a vector, usage
 * printing, one-line failure and misuse messages with their exit codes, and strict decimal
 * parsing.
 */
#include "tools/common/CommandLine.h"

#include <cstdio>
#include <cstring>

// Starts at 1 so the program's name is never taken for a help request.
bool CommandLine::AsksForHelp(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

bool CommandLine::AsksForHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
    {
        if (argument == "--help" || argument == "-h")
            return true;
    }
    return false;
}

int CommandLine::Help(const char* usage)
{
    std::fputs(usage, stdout);
    // The flush and error check catch a usage that could not be written, such as to a full disk.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Failed;
    return Done;
}

int CommandLine::Fail(const char* tool, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
    return Failed;
}

int CommandLine::Misuse(const char* tool, const std::string& message)
{
    std::fprintf(stderr, "%s: %s (%s --help shows the usage)\n", tool, message.c_str(), tool);
    return Misused;
}

bool CommandLine::ParseNumber(const std::string& text, std::uint32_t limit, std::uint32_t& value)
{
    // At most ten digits keeps stoull in range, and the digit check refuses the signs and spaces
    // it would skip; "4294967295" passes here, then limit decides.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long parsed = std::stoull(text);
    if (parsed > limit)
        return false;
    value = static_cast<std::uint32_t>(parsed);
    return true;
}
