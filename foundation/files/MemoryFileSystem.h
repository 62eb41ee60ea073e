#pragma once

// A file system held wholly in memory: the tree plus one record of contents per file and one per
// folder, keyed by the paths BuildPath makes ("/Data/Strings.dat"). Tools and tests use it where a
// device folder would be; it behaves like the native file system: opening for writing with the
// create flag makes or empties a file, without it only an existing file opens (reading and writing
// both: a missing file is made), and moving refuses to replace an existing file.
//
// Open streams share the contents of their file and keep them alive after the file is deleted; they
// must not outlive the file system.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/files/FileSystem.h"

struct MemoryFileRecord;

class MemoryFileSystem : public FileSystem
{
public:
    MemoryFileSystem();
    ~MemoryFileSystem() override;

    // Makes the folders along the path and the file with these contents (replacing an earlier file
    // of that path); null when the heap is full.
    FileEntry* AddFile(const char* path, const void* data, u32 size);

    Directory* NewFolder(Directory* parent, const char* name) override;
    InStream* OpenRead(const char* path) override;
    OutStream* OpenWrite(const char* path, bool create) override;
    IOStream* OpenReadWrite(const char* path, bool create) override;
    [[nodiscard]] bool MoveFile(const char* oldPath, const char* newPath) override;
    bool RemoveFolder(const char* path) override;
    [[nodiscard]] bool DeleteFile(const char* path) override;

    // The stored contents of the file at path (a path as BuildPath makes it), or false.
    bool Contents(const char* path, const u8*& data, u32& size) const;

private:
    enum class Mode
    {
        Read,
        Write,
        ReadWrite
    };

    IOStream* Open(const char* path, Mode mode, bool create);
    MemoryFileRecord* Find(const char* path) const;
    MemoryFileRecord* Add(const char* path, bool folder);
    bool ParentExists(const char* path) const;
    bool HasChildren(const char* path) const;
    void Drop(MemoryFileRecord* record);

    PointerList records;
};
