#pragma once

// What the tests of the tools that play the game's packed data share: where the build put the
// archives (tests skip when they are not built), and a tool's entry point run in this process with
// its output and errors caught.

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ArchiveFolder()
{
#ifdef MARCHFEUD_ARCHIVE_FOLDER
    return MARCHFEUD_ARCHIVE_FOLDER;
#else
    return {};
#endif
}

inline bool ArchivesBuilt()
{
    std::error_code error;
    return !ArchiveFolder().empty() && std::filesystem::exists(ArchiveFolder() + "/Thornmarch.wad", error);
}

struct ToolResult
{
    int status;
    std::string out;
    std::string err;
};

using ToolMain = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

inline ToolResult RunInProcess(ToolMain tool, const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    int status = tool(args, out, err);
    return {status, out.str(), err.str()};
}
