#pragma once

// One file of a file tree (see FileSystem.h for the ownership rules). The entry knows its name and
// the size the file system reported when the entry was made; its contents are reached by opening it.
//
// The name is a copy of its own, or text its maker keeps for the entry (an archive keeps the names
// of its thousands of files in one block rather than one heap buffer each), or another entry's name
// (see the namesake below). Callers see the same text either way.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Directory;
class FileSystem;
class InStream;
class OutStream;
class IOStream;

class FileEntry
{
public:
    // Appends the entry to the directory's files.
    FileEntry(Directory* directory, const char* name, u32 size);
    virtual ~FileEntry();

    FileEntry(const FileEntry&) = delete;
    FileEntry& operator=(const FileEntry&) = delete;

    // The file system's BuildPath of the directory's Path and the name.
    virtual void GetFullPath(String& out) const;
    // The full path as the person who runs the program names the file (FileSystem::ShowPath), for
    // messages.
    void GetShownPath(String& out) const;
    virtual bool IsReadOnly() const;
    virtual u32 Size() const;
    // Only the order of times matters: larger is newer. 0 where a file system keeps no times.
    virtual u32 Time() const;
    // The streams belong to the caller, who deletes them before the file system. Null on failure.
    virtual InStream* OpenRead() const;
    virtual OutStream* OpenWrite(bool create);
    virtual IOStream* OpenReadWrite(bool create);
    [[nodiscard]] virtual bool Rename(const char* newName);
    // On success the entry deletes itself.
    [[nodiscard]] virtual bool Delete();
    // Copies the contents into a file of the target directory named newName (or this file's name).
    // Returns the target entry only when every byte arrived; on failure returns null and removes a
    // target entry that this call made.
    virtual FileEntry* CopyTo(Directory* target, const char* newName);

    // False when the entry could not be added to its directory's list (the heap was full); such an
    // entry is not part of the tree and its maker deletes it.
    bool IsInTree() const { return linked; }

    // Null for a file made without a name, and when the heap could not hold the copy.
    const char* GetName() const
    {
        return nameFrom == NameFrom::Namesake ? source.namesake->GetName()
               : nameFrom == NameFrom::Kept   ? source.kept
                                              : name.CStr();
    }
    Directory* GetDirectory() const { return directory; }
    FileSystem* GetFileSystem() const;
    // The directory's Path, '/', the name.
    void Path(String& out) const;

protected:
    // Text the maker keeps, unchanged and in place, for as long as the entry lives.
    struct KeptName
    {
        const char* text;
    };
    // Names the entry by kept text instead of a copy. A later rename gives it a copy of its own.
    FileEntry(Directory* directory, KeptName name, u32 size);
    // An entry that stands for another one (a file of the union standing for a member's file) shows
    // that one's name rather than a copy of it; that entry must outlive it, as its maker ensures.
    FileEntry(Directory* directory, const FileEntry& namesake, u32 size);
    void SetNamesake(const FileEntry& entry)
    {
        source.namesake = &entry;
        nameFrom = NameFrom::Namesake;
    }
    void SetSize(u32 newSize) { size = newSize; }

private:
    friend class Directory;

    // The full path and the file system to open it with; null when either is missing.
    FileSystem* FullPathForOpening(String& path) const;

    Directory* directory;
    String name;
    // Where the name comes from: the entry's own String, or (one of the two at a time, which keeps
    // archive entries small) kept text or the namesake.
    enum class NameFrom : u8
    {
        Own,
        Kept,
        Namesake,
    };
    union
    {
        const char* kept;
        const FileEntry* namesake;
    } source = {nullptr};
    u32 size;
    NameFrom nameFrom = NameFrom::Own;
    bool linked = false;
};
