/*
 * A file of a folder tree. The entry keeps its folder, name and size, and links itself into the
 * folder's file list. Every open, rename and delete goes to the folder's file system, addressed by
 * the entry's full path from BuildPathIn. An entry without a folder or file system has no path, so
 * opening it gives null. Rename and Delete change the entry only after the file system succeeded,
 * and a successful Delete destroys the object, so the caller's pointer must not be used again.
 */
#include "foundation/files/FileEntry.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileSystem.h"
#include "foundation/streams/IOStream.h"

#include <cstring>

FileEntry::FileEntry(Directory* directory, const char* name, u32 size)
    : directory(directory), name(name), size(size)
{
    // A name the heap could not hold would leave a nameless file in the tree: keep it out.
    if (directory && (!name || this->name.CStr()))
        linked = directory->AddFile(this);
}

// The name is kept as the given pointer instead of being copied into a String, so no heap step can
// fail before linking.
FileEntry::FileEntry(Directory* directory, KeptName name, u32 size)
    : directory(directory), source{.kept = name.text}, size(size), nameFrom(NameFrom::Kept)
{
    if (directory)
        linked = directory->AddFile(this);
}

// The name is read from the namesake entry; Rename refuses such entries.
FileEntry::FileEntry(Directory* directory, const FileEntry& namesake, u32 size)
    : directory(directory), source{.namesake = &namesake}, size(size), nameFrom(NameFrom::Namesake)
{
    if (directory)
        linked = directory->AddFile(this);
}

FileEntry::~FileEntry()
{
    // linked is false when AddFile failed or DeleteChildren already unlinked the entry, so the
    // folder's list is only searched when the entry is in it.
    if (directory && linked)
        directory->RemoveFile(this);
}

FileSystem* FileEntry::GetFileSystem() const
{
    return directory ? directory->GetFileSystem() : nullptr;
}

void FileEntry::Path(String& out) const
{
    out.Clear();
    if (!directory)
        return;
    directory->Path(out);
    // The root's path is "/" already; a file in it is "/name", not "//name".
    bool built = out.CStr() != nullptr;
    // A folder path "/Data" becomes "/Data/name", while the root's "/" becomes "/name".
    if (built && out.CharAt(static_cast<i16>(out.Length() - 1)) != '/')
        built = out.AppendChar('/');
    const char* text = GetName();
    if (built && text)
        built = out.Append(text);
    if (!built)
        out.Clear();
}

void FileEntry::GetFullPath(String& out) const
{
    FileSystem* fileSystem = GetFileSystem();
    if (fileSystem)
        fileSystem->BuildPathIn(out, *directory, GetName() ? GetName() : "");
    else
        out.Clear();
}

void FileEntry::GetShownPath(String& out) const
{
    GetFullPath(out);
    if (FileSystem* fileSystem = GetFileSystem(); fileSystem && out.CStr())
        fileSystem->ShowPath(out);
}

FileSystem* FileEntry::FullPathForOpening(String& path) const
{
    FileSystem* fileSystem = GetFileSystem();
    if (fileSystem)
        GetFullPath(path);
    // A path without text (no file system, or a full heap) gives null, so every Open method
    // returns null.
    return path.CStr() ? fileSystem : nullptr;
}

bool FileEntry::IsReadOnly() const
{
    FileSystem* fileSystem = GetFileSystem();
    return !fileSystem || fileSystem->IsReadOnly();
}

u32 FileEntry::Size() const
{
    return size;
}

u32 FileEntry::Time() const
{
    // The base entry knows no time and reports 0.
    return 0;
}

InStream* FileEntry::OpenRead() const
{
    String path;
    FileSystem* fileSystem = FullPathForOpening(path);
    return fileSystem ? fileSystem->OpenRead(path.CStr()) : nullptr;
}

OutStream* FileEntry::OpenWrite(bool create)
{
    String path;
    FileSystem* fileSystem = FullPathForOpening(path);
    return fileSystem ? fileSystem->OpenWrite(path.CStr(), create) : nullptr;
}

IOStream* FileEntry::OpenReadWrite(bool create)
{
    String path;
    FileSystem* fileSystem = FullPathForOpening(path);
    return fileSystem ? fileSystem->OpenReadWrite(path.CStr(), create) : nullptr;
}

bool FileEntry::Rename(const char* newName)
{
    if (IsReadOnly() || nameFrom == NameFrom::Namesake || !newName || *newName == '\0' ||
        std::strchr(newName, '/'))
        return false;
    String oldPath;
    GetFullPath(oldPath);
    if (!GetFileSystem()->RenameEntry(name, oldPath.CStr(), *directory, newName, false))
        return false;
    // From here on the name is the entry's own, whatever it was read from before.
    nameFrom = NameFrom::Own;
    return true;
}

bool FileEntry::Delete()
{
    if (IsReadOnly())
        return false;
    String path;
    GetFullPath(path);
    if (!path.CStr() || !GetFileSystem()->DeleteFile(path.CStr()))
        return false;
    // The destructor takes the entry out of its folder's list.
    delete this;
    return true;
}

FileEntry* FileEntry::CopyTo(Directory* target, const char* newName)
{
    if (!target)
        return nullptr;
    const char* targetName = newName ? newName : GetName();
    if (!targetName)
        return nullptr;
    FileEntry* existing = target->FindFile(targetName, false);
    // Opening the target for writing would empty the source before it is read.
    if (existing == this)
        return nullptr;
    FileEntry* copy = existing ? existing : target->CreateFile(targetName, Size());
    if (!copy)
        return nullptr;

    // The source is opened first, so that an unreadable source leaves an existing target as it was.
    bool copied = false;
    u32 copiedSize = 0;
    if (InStream* in = OpenRead())
    {
        if (OutStream* out = copy->OpenWrite(true))
        {
            copied = out->CopyFrom(*in);
            // The copy's size is what was written, so copying over a larger existing file records
            // the new, shorter length.
            copiedSize = out->Tell();
            delete out;
        }
        delete in;
    }
    if (copied)
    {
        copy->SetSize(copiedSize);
        return copy;
    }
    // A target made here is removed again; when storage refuses, the object is still deleted so
    // that the tree does not list a failed copy.
    if (!existing && !copy->Delete())
        delete copy;
    return nullptr;
}
