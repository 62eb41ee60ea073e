/*
 * Keeps a flat list of records, one per file or folder, beside the Directory tree that the
 * FileSystem base keeps, and matches the two by full path. Lookups scan the list for an exact
 * path, and folder relations come from path prefixes that end at a slash. Opening a file wraps its
 * record in a new MemoryFileStream. Deleting a file drops only the file system's reference, so
 * streams that are still open keep its contents. Moving a folder rewrites the path of every record
 * under it.
 */
#include "foundation/files/MemoryFileSystem.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileStream.h"

#include <cstring>

namespace
{
// True when path lies inside the folder at folderPath.
bool IsInside(const char* path, const char* folderPath)
{
    size_t length = std::strlen(folderPath);
    // Requiring a slash after the prefix keeps '/Data2/x' from counting as inside '/Data'.
    return std::strncmp(path, folderPath, length) == 0 && path[length] == '/';
}
} // namespace

MemoryFileSystem::MemoryFileSystem()
{
    SetRoot(new Directory(this));
}

MemoryFileSystem::~MemoryFileSystem()
{
    DeleteRoot();
    // Releases each remaining record's file-system reference; records still held by open streams
    // survive until those streams are deleted.
    while (records.Count() > 0)
        static_cast<MemoryFileRecord*>(records.RemoveAt(static_cast<u16>(records.Count() - 1)))->Release();
}

MemoryFileRecord* MemoryFileSystem::Find(const char* path) const
{
    if (!path)
        return nullptr;
    for (u16 i = 0; i < records.Count(); i++)
    {
        MemoryFileRecord* record = static_cast<MemoryFileRecord*>(records.At(i));
        if (record->path.Equals(path))
            return record;
    }
    return nullptr;
}

MemoryFileRecord* MemoryFileSystem::Add(const char* path, bool folder)
{
    MemoryFileRecord* record = new MemoryFileRecord;
    record->path.Assign(path);
    record->folder = folder;
    // A null CStr means the path was not copied; releasing the record's single reference frees it.
    if (!record->path.CStr() || !records.Append(record))
    {
        record->Release();
        return nullptr;
    }
    return record;
}

void MemoryFileSystem::Drop(MemoryFileRecord* record)
{
    records.Remove(record);
    record->Release();
}

bool MemoryFileSystem::ParentExists(const char* path) const
{
    if (!path)
        return false;
    const char* slash = std::strrchr(path, '/');
    // A path with no slash, or only a leading one such as '/Data', sits at the root and counts as
    // having a parent.
    if (!slash || slash == path)
        return true;
    // '/Data/Strings.dat' gives the parent '/Data', which must exist as a folder record, not a
    // file.
    String parent(path, static_cast<i16>(slash - path));
    MemoryFileRecord* record = Find(parent.CStr());
    return record && record->folder;
}

bool MemoryFileSystem::HasChildren(const char* path) const
{
    for (u16 i = 0; i < records.Count(); i++)
    {
        if (IsInside(static_cast<MemoryFileRecord*>(records.At(i))->path.CStr(), path))
            return true;
    }
    return false;
}

FileEntry* MemoryFileSystem::AddFile(const char* path, const void* data, u32 size)
{
    if (!Root() || !path)
        return nullptr;
    // An earlier file of this path is deleted through the tree first; if that fails, nothing is
    // added.
    if (FileEntry* old = Root()->FindFile(path, false))
    {
        if (!old->Delete())
            return nullptr;
    }
    FileEntry* entry = Root()->CreateFile(path, size);
    if (!entry)
        return nullptr;
    String fullPath;
    entry->GetFullPath(fullPath);
    MemoryFileRecord* record = Find(fullPath.CStr());
    // An existing record for the path is reused, and only a missing one is added.
    if (!record && fullPath.CStr())
        record = Add(fullPath.CStr(), false);
    if (!record || !record->Reserve(size))
    {
        delete entry;
        return nullptr;
    }
    // Zero bytes skip the copy, so data may be null for an empty file.
    if (size > 0)
        std::memcpy(record->data, data, size);
    record->size = size;
    return entry;
}

bool MemoryFileSystem::Contents(const char* path, const u8*& data, u32& size) const
{
    MemoryFileRecord* record = Find(path);
    if (!record || record->folder)
        return false;
    data = record->data;
    size = record->size;
    return true;
}

Directory* MemoryFileSystem::NewFolder(Directory* parent, const char* name)
{
    if (!parent || !name)
        return nullptr;
    String path;
    BuildPathIn(path, *parent, name);
    if (!path.CStr())
        return nullptr;
    MemoryFileRecord* record = Find(path.CStr());
    // A file of that path blocks the folder. An existing folder record is reused as it is.
    if (record && !record->folder)
        return nullptr;
    bool made = false;
    if (!record)
    {
        if (!ParentExists(path.CStr()) || !Add(path.CStr(), true))
            return nullptr;
        made = true;
    }
    Directory* folder = FileSystem::NewFolder(parent, name);
    // When the tree refuses the folder, only a record made by this call is dropped again.
    if (!folder && made)
        Drop(Find(path.CStr()));
    return folder;
}

IOStream* MemoryFileSystem::Open(const char* path, Mode mode, bool create)
{
    if (!path)
        return nullptr;
    MemoryFileRecord* record = Find(path);
    if (record && record->folder)
        return nullptr;
    if (!record)
    {
        // Reading needs an existing file, and so does writing without the create flag; reading and
        // writing makes a missing file either way.
        if (mode == Mode::Read || (mode == Mode::Write && !create))
            return nullptr;
        if (!ParentExists(path))
            return nullptr;
        record = Add(path, false);
        if (!record)
            return nullptr;
    }
    else if (create && mode != Mode::Read)
    {
        // Create on an existing file empties it by setting size to 0. The buffer stays, and
        // streams already open see the shorter file.
        record->size = 0;
    }
    // Write mode makes a write-only stream, Read a read-only one, and ReadWrite both.
    return new MemoryFileStream(record, mode != Mode::Write, mode != Mode::Read);
}

InStream* MemoryFileSystem::OpenRead(const char* path)
{
    return Open(path, Mode::Read, false);
}

OutStream* MemoryFileSystem::OpenWrite(const char* path, bool create)
{
    return Open(path, Mode::Write, create);
}

IOStream* MemoryFileSystem::OpenReadWrite(const char* path, bool create)
{
    return Open(path, Mode::ReadWrite, create);
}

bool MemoryFileSystem::MoveFile(const char* oldPath, const char* newPath)
{
    MemoryFileRecord* record = Find(oldPath);
    // Refuses an existing destination, a missing parent folder, and moving a folder into itself,
    // such as '/A' to '/A/B'.
    if (!record || !newPath || Find(newPath) || !ParentExists(newPath) || IsInside(newPath, oldPath))
        return false;
    if (record->folder)
    {
        size_t oldLength = std::strlen(oldPath);
        // Each record under the folder keeps its suffix: moving '/A' to '/B' turns '/A/x.dat' into
        // '/B' followed by '/x.dat'.
        for (u16 i = 0; i < records.Count(); i++)
        {
            MemoryFileRecord* inner = static_cast<MemoryFileRecord*>(records.At(i));
            if (!IsInside(inner->path.CStr(), oldPath))
                continue;
            String moved(newPath);
            if (!moved.CStr() || !moved.Append(inner->path.CStr() + oldLength) || !inner->path.Assign(moved))
                return false;
        }
    }
    String moved(newPath);
    return moved.CStr() && record->path.Assign(moved);
}

bool MemoryFileSystem::RemoveFolder(const char* path)
{
    MemoryFileRecord* record = Find(path);
    // A folder with any record beneath it, file or folder, is kept.
    if (!record || !record->folder || HasChildren(path))
        return false;
    Drop(record);
    return true;
}

bool MemoryFileSystem::DeleteFile(const char* path)
{
    MemoryFileRecord* record = Find(path);
    if (!record || record->folder)
        return false;
    // Drop removes the record from the list and releases the file system's reference.
    Drop(record);
    return true;
}
