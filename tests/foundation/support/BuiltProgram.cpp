/*
 * Stages the build's output for tests. Folder gives the build directory, which is fixed when the
 * code is compiled. Stage collects every ".wad" file name found there, adds the program name if
 * one is given, and hands the list to Place. Place makes the target folder and puts each name into
 * it, either copying it or linking it.
 */
#include "tests/foundation/support/BuiltProgram.h"

#include <system_error>

std::filesystem::path BuiltProgram::Folder()
{
    return MARCHFEUD_PROGRAM_DIR;
}

bool BuiltProgram::Stage(const std::filesystem::path& folder, const std::string& program, std::string& error,
                         Staging staging)
{
    std::vector<std::string> names;
    std::error_code failure;
    // With an error_code, a folder that cannot be listed yields no entries, so that case is
    // reported as no archives.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), failure))
        if (entry.path().extension() == ".wad")
            names.push_back(entry.path().filename().string());
    if (names.empty())
    {
        error = Folder().string() + ": the build's archives are not there";
        return false;
    }
    if (!program.empty())
        names.push_back(program);
    return Place(folder, names, error, staging);
}

bool BuiltProgram::Place(const std::filesystem::path& folder, const std::vector<std::string>& names,
                         std::string& error, Staging staging)
{
    std::error_code failure;
    // The result of this call is not checked; if the folder is missing, staging the first file
    // fails and reports it.
    std::filesystem::create_directories(folder, failure);
    for (const std::string& name : names)
    {
        const std::filesystem::path file = Folder() / name;
        failure.clear();
        // A program started through a symbolic link runs in the link's target's folder.
        if (staging == Staging::Links && file.extension() == ".wad")
            std::filesystem::create_symlink(file, folder / name, failure);
        else if (staging == Staging::Links)
            std::filesystem::create_hard_link(file, folder / name, failure);
        // A link that could not be made falls back to a copy. copy_file with default options also
        // fails when the target already exists.
        if (staging == Staging::Copies || failure)
        {
            failure.clear();
            std::filesystem::copy_file(file, folder / name, failure);
        }
        if (failure)
        {
            error = file.string() + ": cannot be staged (" + failure.message() + ")";
            return false;
        }
    }
    return true;
}
