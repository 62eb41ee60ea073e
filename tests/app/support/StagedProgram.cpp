/*
 * Stages a program folder for tests: it either links the build's archives into it or packs a
 * test's own files into an archive written there.
 */
#include "tests/app/support/StagedProgram.h"

#include "tests/foundation/support/ArchiveBuilder.h"
#include "tests/foundation/support/BuiltProgram.h"

#include <algorithm>

namespace
{
// Splits on every '/', keeping empty parts: "Data/Forms/Test.dat" gives {"Data", "Forms",
// "Test.dat"}, and "a/" gives {"a", ""}.
std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}
} // namespace

bool StagedProgram::AddBuildArchives(std::string& error)
{
    return BuiltProgram::Stage(Path(), "", error, BuiltProgram::Staging::Links);
}

void StagedProgram::AddArchive(const std::string& name, const Files& files)
{
    // Sorted by path, so that the files of one folder follow each other and each folder is
    // written once.
    Files sorted = files;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return SplitPath(a.first) < SplitPath(b.first); });
    ArchiveBuilder archive;
    std::vector<std::string> open;
    for (const auto& [path, contents] : sorted)
    {
        std::vector<std::string> parts = SplitPath(path);
        const std::string file = parts.back();
        parts.pop_back();
        size_t common = 0;
        // open holds the folders the builder has entered. With {"Data", "Forms"} open and the path
        // "Data/Maps/x.dat", common is 1, so Forms is ended and Maps entered before the file is
        // added.
        while (common < open.size() && common < parts.size() && open[common] == parts[common])
            ++common;
        for (; open.size() > common; open.pop_back())
            archive.End();
        for (; open.size() < parts.size(); open.push_back(parts[open.size()]))
            archive.Folder(parts[open.size()]);
        archive.File(file, contents);
    }
    for (; !open.empty(); open.pop_back())
        archive.End();
    // Once every folder is closed, one End beyond the Folder calls comes before the bytes are
    // taken.
    archive.End();
    const std::vector<u8>& bytes = archive.Bytes();
    folder.Write(name, std::string(bytes.begin(), bytes.end()));
}
