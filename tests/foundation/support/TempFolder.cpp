/*
 * Makes a uniquely named folder under the system temporary folder, lets tests write and read files
 * there, describes a whole tree as sorted text, and deletes the tree in the destructor. If mkdtemp
 * fails, path stays empty, and the destructor checks for that before removing anything.
 */
#include "tests/foundation/support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "marchfeud-XXXXXX").string();
    // mkdtemp replaces the trailing X's in place, so the pattern has to be a mutable string, and
    // path is only set from it once the call has succeeded.
    if (mkdtemp(pattern.data()))
        path = pattern;
}

TempFolder::~TempFolder()
{
    // Passing an error_code makes remove_all report failures there instead of throwing, so cleanup
    // can never throw out of the destructor.
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& contents) const
{
    std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempFolder::Describe(const std::filesystem::path& folder)
{
    std::vector<std::string> lines;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        std::string name = std::filesystem::relative(it->path(), folder).generic_string();
        if (it->is_symlink())
            lines.push_back(name + "@");
        else if (it->is_directory())
            lines.push_back(name + "/");
        else
            lines.push_back(name + "=" + Read(it->path().string()));
    }
    // Sorting removes any dependence on the order in which the directory iterator yields entries,
    // so two descriptions of the same tree compare equal.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
