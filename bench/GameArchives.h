#pragma once

// The game's own archives as the build packs them (every "*.wad" of the build's app folder),
// mounted into one union in a single update the way the program mounts them at start: either from
// memory (each archive's bytes read once and kept for the whole run, every mount reading them
// through a window) or from the files themselves.

#include "foundation/files/FileList.h"
#include "foundation/files/UnionFileSystem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class MemoryStream;
class WadFileSystem;

class GameArchives
{
public:
    enum class Source
    {
        Memory,
        Files,
    };

    explicit GameArchives(Source source);
    ~GameArchives();

    GameArchives(const GameArchives&) = delete;
    GameArchives& operator=(const GameArchives&) = delete;

    // False when an archive is missing or could not be read whole.
    bool IsMounted() const { return mounted; }
    UnionFileSystem& Files() { return files; }

    // The archives' paths in name order; empty when the build made none.
    static const std::vector<std::filesystem::path>& Paths();
    // Each archive's bytes, in the order of Paths. The first call reads them; call it before a
    // benchmark's HeapMeter starts, so that the kept copies are not counted as its own.
    static const std::vector<MemoryStream*>& Bytes();
    // The archives' size in all.
    static u32 TotalBytes();
    // The text of every "*.dat" of the archives, in the union's order, read once; empty when the
    // build made no archives.
    static const std::vector<std::string>& DocumentTexts();
    // The text of each file, in the list's order; files that cannot be read whole are left out.
    static std::vector<std::string> TextsOf(const FileList& files);

private:
    // Declared before the union, which does not own them, so that the union goes first.
    std::vector<std::unique_ptr<WadFileSystem>> members;
    UnionFileSystem files;
    bool mounted = false;
};
