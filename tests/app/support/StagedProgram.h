#pragma once

// A program folder for the game application's tests: a fresh temporary folder that stands for
// the folder of the program file, holding the archives the start-up mounts (the build's own, and
// archives the test packs from documents of its own) and, later, the session files the game
// writes there.

#include "tests/foundation/support/TempFolder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class StagedProgram
{
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    StagedProgram() = default;

    // The build's archives (Marchfeud.wad, the worlds' and Wide.wad, as the build lays them out
    // beside the program), linked into the folder (BuiltProgram); false with the reason when the
    // build has not made them.
    bool AddBuildArchives(std::string& error);
    // One archive of that name holding the files, each by its path below the archive's root
    // ("Data/Forms/Test.dat"); folders are made as the paths need them.
    void AddArchive(const std::string& name, const Files& files);

    const std::filesystem::path& Path() const { return folder.Path(); }
    // The program file's path, as the backend reports it: the folder's "marchfeud".
    std::string ProgramPath() const { return folder / "marchfeud"; }
    // A file of the folder written whole, or read ("" when there is none).
    void Write(const std::string& name, const std::string& contents) const { folder.Write(name, contents); }
    std::string Read(const std::string& name) const { return TempFolder::Read(folder / name); }

private:
    TempFolder folder;
};
