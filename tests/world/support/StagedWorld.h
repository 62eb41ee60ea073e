#pragma once

// The game's own world as the data build stages it (the world's files with the outline files and
// lands documents that the map generator made), for tests that read it headless. The folder is
// MARCHFEUD_WORLD_STAGE, or the stage below MARCHFEUD_BINARY_DIR; tests skip when it is not built.

#include <filesystem>

class MemoryFileSystem;

// Empty when neither variable is set.
std::filesystem::path StagedWorldFolder();
// True when the folder holds a staged world ("World.dat").
bool IsStagedWorld(const std::filesystem::path& folder);
// Copies every file below the folder into the memory tree, at its path relative to the folder;
// false when one could not be added.
bool CopyTree(const std::filesystem::path& folder, MemoryFileSystem& files);
