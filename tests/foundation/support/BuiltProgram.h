#pragma once

// A program folder staged from the build's, for the tests, benchmarks and fuzz targets that start
// the program (as a process or in their own): the build's archives (every "*.wad" the build lays out
// beside the programs, Wide.wad among them at every screen size) and, when named, a program file,
// put into a folder of the test's own. Copies make a folder the program may own as on the device;
// links serve runs that only read the archives and never change the program file (a copy where no
// link can be made): archives are linked symbolically, a program by a hard link, so that it runs
// in the staged folder (its own, where it locks and saves), not the build's.

#include <filesystem>
#include <string>
#include <vector>

namespace BuiltProgram
{
enum class Staging
{
    Copies,
    Links,
};

// Where the build puts the programs and their archives.
std::filesystem::path Folder();

// The build's archives and, unless `program` is empty, that program file put into the folder,
// which is made when missing; false with the reason when the build has made no archives or a file
// cannot be staged.
bool Stage(const std::filesystem::path& folder, const std::string& program, std::string& error,
           Staging staging = Staging::Copies);

// The named files of the build's folder (a program, some of the archives) put into the folder,
// which is made when missing; false with the reason when one cannot be staged.
bool Place(const std::filesystem::path& folder, const std::vector<std::string>& names, std::string& error,
           Staging staging = Staging::Copies);
} // namespace BuiltProgram
