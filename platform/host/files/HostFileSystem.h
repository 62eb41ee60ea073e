#pragma once

// The framework file system over one folder of the host (POSIX), for the tools and tests: the
// counterpart of the device's native file system. The tree is read from the folder when the file
// system is made, sorted by name, and changes only through the framework's own operations.
//
// Only folders and regular files become part of the tree. Symbolic links and other special files are
// left out (a link could lead outside the folder or round in a loop), as are folders nested deeper
// than Directory::MaxDepth and files of 4 GB or more; any of these, or a folder that cannot be read,
// makes IsComplete false, so that a tool can refuse to work on a partial tree.
//
// A file system made for one folder's own files (Reach::FolderOnly) leaves the subfolders out of the
// tree, so that writing a file into a large folder does not read everything below it.

#include "foundation/Types.h"
#include "foundation/files/FileSystem.h"

#include <string>

class HostFileSystem : public FileSystem
{
public:
    enum class Reach
    {
        Tree,
        FolderOnly
    };

    // folder is a host path; a final '/' is dropped.
    explicit HostFileSystem(const char* folder, Reach reach = Reach::Tree);

    // The host path split into its folder ("." for a bare name) and its last component; false when
    // it names no file (empty, or ending in '/').
    static bool SplitPath(const char* path, std::string& folder, std::string& name);
    // Writes the file at the host path whole, through AtomicFile over its folder's own files: the
    // previous file or the whole new one remains whatever fails. False when the path names no file.
    [[nodiscard]] static bool WriteWhole(const char* path, const void* bytes, u32 size);

    bool IsComplete() const { return complete; }

    Directory* NewFolder(Directory* parent, const char* name) override;
    InStream* OpenRead(const char* path) override;
    OutStream* OpenWrite(const char* path, bool create) override;
    IOStream* OpenReadWrite(const char* path, bool create) override;
    void ListFolders(StringList& out, const char* path) override;
    void ListFiles(StringList& out, const char* pattern) override;
    [[nodiscard]] bool MoveFile(const char* oldPath, const char* newPath) override;
    bool RemoveFolder(const char* path) override;
    [[nodiscard]] bool DeleteFile(const char* path) override;

private:
    friend class HostDirectory;

    void Scan(Directory* folder, u8 depth);
    bool IsUsable() const;

    bool complete = true;
    bool folderOnly = false;
};
