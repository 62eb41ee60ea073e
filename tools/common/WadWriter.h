#pragma once

// Writes a "LumWAD" "Rev2" archive (the format WadFileSystem reads) from any file tree: folders and
// files in the tree's order (sort it first for a reproducible archive), every file with one time.

#include "foundation/Types.h"

#include <string>

class Directory;
class FileEntry;
class OutStream;
class String;

class WadWriter
{
public:
    WadWriter(OutStream& out, u32 priority, u32 time);

    // Writes the header and the whole tree below root. False with a one-line reason on failure;
    // the stream then holds a partial archive that the caller discards. A tree whose archive would
    // be larger than the reader accepts (WadFileSystem::LargestArchive) is refused before anything
    // is written.
    [[nodiscard]] bool Write(Directory& root);
    // The bytes the archive of the tree takes, counted in 64 bits.
    static u64 ArchiveSize(Directory& root);
    const std::string& Error() const { return error; }

private:
    static u64 FolderSize(Directory& folder);
    bool WriteFolder(Directory& folder, const std::string& path);
    bool WriteFile(FileEntry& file, const std::string& path);
    bool WriteName(const char* name, const std::string& path);
    bool Put(const void* data, u32 size);
    bool PutU32(u32 value);
    bool Fail(const std::string& reason);

    OutStream& out;
    u32 priority;
    u32 time;
    std::string error;
};
