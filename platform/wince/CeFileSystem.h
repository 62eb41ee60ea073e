#pragma once

// The framework file system over the device's native folders, rooted at one folder: the system object
// makes one for the program's own folder, from which the archives are mounted and in which the saves
// are written.
//
// The tree of folders and files is read from the device when the file system is made (each
// CeDirectory scans its folder, at most Directory::MaxDepth levels deep) and sorted by name; after
// that it changes only through the framework's own operations. Opening, listing, moving and deleting
// go straight to the device with native paths: the root folder, then the folder path with
// backslashes. Names that do not fit the framework's 8-bit texts are left out of the tree.

#include "foundation/Types.h"
#include "foundation/files/FileSystem.h"

class CeFileSystem : public FileSystem
{
public:
    // root is the native folder, without a final separator.
    explicit CeFileSystem(const char* root);

    Directory* NewFolder(Directory* parent, const char* name) override;
    InStream* OpenRead(const char* path) override;
    OutStream* OpenWrite(const char* path, bool create) override;
    IOStream* OpenReadWrite(const char* path, bool create) override;
    // The names of the subfolders of the native folder, "." and ".." included, sorted; the single
    // name ".." when the folder cannot be searched.
    void ListFolders(StringList& out, const char* path) override;
    // The names of the files that match a native path with wildcards, sorted; empty when none does.
    void ListFiles(StringList& out, const char* pattern) override;
    // The native path on the device; on our machines, whose stand-in serves the device's folders
    // from the host's, the host's path as its shell names it.
    void ShowPath(String& path) const override;
    // The three take full native paths. A move never replaces an existing file.
    [[nodiscard]] bool MoveFile(const char* oldPath, const char* newPath) override;
    bool RemoveFolder(const char* path) override;
    [[nodiscard]] bool DeleteFile(const char* path) override;

    // Reads the folder's entries into the tree: files as FileEntry, subfolders as CeDirectory (which
    // scan themselves in turn, down to `depth` = Directory::MaxDepth).
    void Scan(Directory* directory, u8 depth);
};
