#pragma once

// One folder of a file tree (see FileSystem.h for the ownership rules).
//
// Lookups take '/'-separated paths; any number of leading '/' are skipped and names compare exactly
// (case-sensitive). A path is split at its first '/': the first component names a subfolder, the rest
// is looked up inside it, and a failure there is final. The recursive flag only widens the search
// when nothing matched the first component here: then every subfolder, in list order, is searched
// with the whole path.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/files/FileList.h"
#include "foundation/text/String.h"

class FileEntry;
class FileSystem;

class Directory
{
public:
    // Readers of outside data (archives, host folders) refuse trees deeper than this; real data
    // trees have a handful of levels.
    static constexpr u8 MaxDepth = 64;

    // The root of a file system: no parent, no name.
    explicit Directory(FileSystem* fileSystem);
    // A subfolder: takes the parent's file system and appends itself to the parent's folders.
    Directory(Directory* parent, const char* name);
    // The same, taking over a name its maker built anyway, so that the name is not copied.
    Directory(Directory* parent, String&& name);
    virtual ~Directory();

    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    virtual bool SetName(const char* text);
    // Renames the folder through the file system; the root cannot be renamed.
    [[nodiscard]] virtual bool Rename(const char* newName);
    // Deletes the contents, then the folder through the file system. When the file system removed
    // the folder, the object deletes itself with whatever it still held and the result tells whether
    // every item of the contents went too; when the file system kept the folder, the result is false
    // and the folder stays. So after a false result the folder may or may not exist: look it up again
    // before using it. The root is never deleted this way.
    [[nodiscard]] virtual bool Delete();

    // False when the folder could not be added to its parent's list (the heap was full); such a
    // folder is not part of any tree and its maker deletes it.
    bool IsInTree() const { return parent == nullptr || linked; }

    const String& GetName() const { return name; }
    FileSystem* GetFileSystem() const { return fileSystem; }
    Directory* GetParent() const { return parent; }
    const PointerList& GetFolders() const { return folders; }
    const PointerList& GetFiles() const { return files; }
    u16 FolderCount() const { return folders.Count(); }
    u16 FileCount() const { return files.Count(); }
    Directory* FolderAt(u16 index) const { return static_cast<Directory*>(folders.At(index)); }
    FileEntry* FileAt(u16 index) const { return static_cast<FileEntry*>(files.At(index)); }

    // "/" for the root, "/Data" for a folder below it, "/Data/Sub" below that. Without text (a null
    // CStr) when the heap cannot hold it; so is GetPath's.
    void Path(String& out) const;
    // The file system's BuildPath of Path, without a file name.
    void GetPath(String& out) const;

    Directory* FindFolder(const char* path, bool recursive);
    FileEntry* FindFile(const char* path, bool recursive);
    // The subfolder or file of exactly this name in this folder; no path parsing.
    Directory* FolderNamed(const char* folderName) const;
    FileEntry* FileNamed(const char* fileName) const;
    // Find or make each folder along the path; null when the file system cannot make one.
    Directory* CreateFolder(const char* path);
    // Find or make the folders along the path, then the file: an existing file is returned unchanged.
    FileEntry* CreateFile(const char* path, u32 size);
    // Appends every file whose name Matches the pattern, in list order, then (recursive) those of
    // the subfolders, depth first. The list does not own what it receives.
    void FindFiles(const char* pattern, FileList& out, bool recursive);
    // Sorts folders and files by name in byte order.
    void Sort(bool recursive);
    // Deletes every subfolder and then every file; an item that fails stays and the walk goes on.
    [[nodiscard]] bool DeleteContents();

    // The framework's wildcards: '?' takes one character; '*' at the end takes the rest; '*' followed
    // by a character X takes the name up to and including its first X (no later X is tried). A null
    // pattern matches every name. Stored data and callers rely on these rules as they stand.
    static bool Matches(const char* name, const char* pattern);

private:
    friend class FileEntry;

    bool AddFile(FileEntry* file);
    void RemoveFile(FileEntry* file);
    void DeleteChildren();
    bool AppendPath(String& out) const;

    FileSystem* fileSystem;
    Directory* parent;
    String name;
    PointerList folders;
    PointerList files;
    bool linked = false;
};
