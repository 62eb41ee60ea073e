#pragma once

// Reading the build's own files (staged data, packed archives) into the framework's file trees
// and streams, for the tests that check the game's data as the build made it.

#include <filesystem>
#include <string>

class MemoryFileSystem;
class MemoryStream;

// The whole file; empty when it cannot be read.
std::string ReadHostFile(const std::filesystem::path& path);

// A stream at its start holding the whole file; null when the file is empty, cannot be read or
// cannot be held.
MemoryStream* HostFileStream(const std::filesystem::path& path);

// Copies every file below the root into the tree, under its path relative to the root. False
// when a file could not be read or added.
bool CopyHostTree(const std::filesystem::path& root, MemoryFileSystem& files);
