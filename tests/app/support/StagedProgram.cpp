#include "tests/app/support/StagedProgram.h"

#include "tests/foundation/support/ArchiveBuilder.h"

#include <algorithm>
#include <system_error>

namespace
{
std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

bool LinkInto(const std::filesystem::path& file, const std::filesystem::path& folder, std::string& error)
{
    std::error_code failure;
    const std::filesystem::path target = folder / file.filename();
    std::filesystem::create_symlink(file, target, failure);
    if (failure)
        std::filesystem::copy_file(file, target, failure);
    if (failure)
        error = file.string() + ": cannot be staged (" + failure.message() + ")";
    return !failure;
}
} // namespace

std::filesystem::path StagedProgram::BuildArchiveFolder()
{
    return MARCHFEUD_ARCHIVE_FOLDER;
}

bool StagedProgram::AddBuildArchives(std::string& error)
{
    std::vector<std::filesystem::path> archives;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(BuildArchiveFolder(), failure))
        if (entry.path().extension() == ".wad")
            archives.push_back(entry.path());
    if (archives.empty())
    {
        error = BuildArchiveFolder().string() + ": the build's archives are not there";
        return false;
    }
    for (const std::filesystem::path& archive : archives)
        if (!LinkInto(archive, Path(), error))
            return false;
    return true;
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
    archive.End();
    const std::vector<u8>& bytes = archive.Bytes();
    folder.Write(name, std::string(bytes.begin(), bytes.end()));
}
