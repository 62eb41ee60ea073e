#pragma once

// The virtual file system.
//
// Every store of files (the device's native folders, one data archive, the merged view of all
// archives, a block container, a tree in memory) is one tree of Directory and FileEntry objects owned
// by a FileSystem. The tree is built in memory when the file system is made; lookups walk the tree
// with '/'-separated, case-sensitive paths, and only opening, creating, renaming and deleting reach
// the file system's own operations below, with paths made by BuildPath.
//
// Ownership: the file system deletes its root; a directory deletes its subfolders and files; a file
// or folder deleted alone first leaves its parent's list. Streams handed out by the opening
// operations belong to the caller, who deletes them before the file system.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Directory;
class FileEntry;
class InStream;
class OutStream;
class IOStream;
class StringList;

class FileSystem
{
public:
    // root may be null: derived file systems make their root after the base exists (SetRoot).
    explicit FileSystem(Directory* root = nullptr, const char* name = nullptr);
    virtual ~FileSystem();

    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // The text the file system's own operations take: mountPath, the directory path without its
    // final '/', every '/' turned into the separator, then the separator and the file name if any.
    // When the heap cannot hold the whole text, out is left without text (a null CStr), which every
    // operation refuses.
    virtual void BuildPath(String& out, const char* directoryPath, const char* fileName) const;
    // Members of a union with a higher priority win over equal file times.
    virtual u32 Priority() const;
    // Read-only file systems refuse renaming and deleting of files before any other call.
    virtual bool IsReadOnly() const;
    // Make a folder or file object in the tree; the base touches nothing outside the tree.
    virtual Directory* NewFolder(Directory* parent, const char* name);
    virtual FileEntry* NewFile(Directory* directory, const char* name, u32 size);
    // The opening operations take a path made by BuildPath. The create flag is passed through as the
    // caller gave it; each file system gives it its meaning (create or truncate when set).
    virtual InStream* OpenRead(const char* path);
    virtual OutStream* OpenWrite(const char* path, bool create);
    virtual IOStream* OpenReadWrite(const char* path, bool create);
    virtual void ListFolders(StringList& out, const char* path);
    virtual void ListFiles(StringList& out, const char* pattern);
    [[nodiscard]] virtual bool RenameFolder(const char* oldPath, const char* newPath);
    [[nodiscard]] virtual bool MoveFile(const char* oldPath, const char* newPath);
    virtual bool RemoveFolder(const char* path);
    [[nodiscard]] virtual bool DeleteFile(const char* path);

    // BuildPath of the directory's Path and the name (or none); without text when the heap is full.
    void BuildPathIn(String& out, const Directory& directory, const char* fileName) const;
    // A path BuildPath made, turned into the form in which the person who runs the program names
    // the file, for messages; as it is in the base.
    virtual void ShowPath(String& path) const;
    // Renames a file or folder of this file system: MoveFile (or RenameFolder) from oldPath to the
    // same directory with the new name, and on success `name` holds newName. The name is taken first,
    // so that a full heap cannot leave the tree behind the stored files.
    [[nodiscard]] bool RenameEntry(String& name, const char* oldPath, const Directory& directory,
                                   const char* newName, bool folder);

    // Null when reading the file system's data failed.
    Directory* Root() const { return root; }
    const String& GetName() const { return name; }
    const String& MountPath() const { return mountPath; }
    char Separator() const { return separator; }

protected:
    // Takes ownership of the root; an earlier root is deleted.
    void SetRoot(Directory* newRoot);
    void DeleteRoot();
    void SetMountPath(const char* path) { mountPath.Assign(path); }
    void SetSeparator(char c) { separator = c; }

private:
    Directory* root;
    String name;
    String mountPath;
    char separator = '/';
};
