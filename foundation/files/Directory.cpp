#include "foundation/files/Directory.h"

#include "foundation/files/FileEntry.h"
#include "foundation/files/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
const char* TextOf(const char* text)
{
    return text ? text : "";
}

const char* TextOf(const String& text)
{
    return TextOf(text.CStr());
}

// True when name is exactly the length characters at text.
bool NameIs(const char* name, const char* text, size_t length)
{
    const char* own = TextOf(name);
    return std::strncmp(own, text, length) == 0 && own[length] == '\0';
}

bool NameIs(const String& name, const char* text, size_t length)
{
    return NameIs(name.CStr(), text, length);
}

// A folder's lists are never stored, so they need not grow ten slots at a time as stored lists do:
// past a few dozen entries they double, so that a folder of thousands of entries is not copied
// every tenth one. When the heap refuses the larger block, Append still tries its own step.
bool AppendEntry(PointerList& list, void* entry)
{
    constexpr u16 DoublingFrom = 40;
    if (list.Count() == list.Capacity() && list.Capacity() >= DoublingFrom)
    {
        u32 doubled = u32(list.Capacity()) * 2;
        (void)list.Reserve(static_cast<u16>(doubled < 0xFFFF ? doubled : 0xFFFF));
    }
    return list.Append(entry) != nullptr;
}

const char* SkipSlashes(const char* path)
{
    while (*path == '/')
        path++;
    return path;
}

// A String of one path component; empty (no buffer) when the component is too long for a String or
// the heap is full, which callers treat as a refusal.
void TakeComponent(String& out, const char* text, size_t length)
{
    out.Clear();
    if (length == 0 || length > 0x7FFE)
        return;
    out.SetText(text, static_cast<i16>(length));
}
} // namespace

Directory::Directory(FileSystem* fileSystem) : fileSystem(fileSystem), parent(nullptr) {}

Directory::Directory(Directory* parent, const char* name)
    : fileSystem(parent ? parent->fileSystem : nullptr), parent(parent), name(name)
{
    // A name the heap could not hold would leave a nameless folder in the tree: keep it out.
    if (parent && (!name || this->name.CStr()))
        linked = AppendEntry(parent->folders, this);
}

Directory::Directory(Directory* parent, String&& name)
    : fileSystem(parent ? parent->fileSystem : nullptr), parent(parent), name(std::move(name))
{
    if (parent)
        linked = AppendEntry(parent->folders, this);
}

Directory::~Directory()
{
    DeleteChildren();
    if (parent && linked)
        parent->folders.Remove(this);
}

void Directory::DeleteChildren()
{
    // Children are unlinked before they are deleted, so that their destructors do not search this
    // folder's lists while they are being emptied.
    while (folders.Count() > 0)
    {
        Directory* folder = static_cast<Directory*>(folders.RemoveAt(static_cast<u16>(folders.Count() - 1)));
        folder->linked = false;
        delete folder;
    }
    // A file's destructor touches nothing but its folder's list, which it leaves alone once
    // unlinked: the list is emptied at once after them.
    for (u16 i = files.Count(); i > 0; i--)
    {
        FileEntry* file = FileAt(static_cast<u16>(i - 1));
        file->linked = false;
        delete file;
    }
    files.Clear();
}

bool Directory::AddFile(FileEntry* file)
{
    return AppendEntry(files, file);
}

void Directory::RemoveFile(FileEntry* file)
{
    files.Remove(file);
}

bool Directory::SetName(const char* text)
{
    name.Assign(text);
    return true;
}

bool Directory::AppendPath(String& out) const
{
    if (parent && parent->parent && !parent->AppendPath(out))
        return false;
    return out.AppendChar('/') && (!name.CStr() || out.Append(name.CStr()));
}

void Directory::Path(String& out) const
{
    // A path cut short by a full heap would name an outer folder: it is no path at all.
    out.Clear();
    if (!AppendPath(out))
        out.Clear();
}

void Directory::GetPath(String& out) const
{
    if (fileSystem)
    {
        fileSystem->BuildPathIn(out, *this, nullptr);
        return;
    }
    Path(out);
}

Directory* Directory::FolderNamed(const char* folderName) const
{
    if (!folderName)
        return nullptr;
    size_t length = std::strlen(folderName);
    for (u16 i = 0; i < folders.Count(); i++)
    {
        Directory* folder = FolderAt(i);
        if (NameIs(folder->name, folderName, length))
            return folder;
    }
    return nullptr;
}

FileEntry* Directory::FileNamed(const char* fileName) const
{
    if (!fileName)
        return nullptr;
    size_t length = std::strlen(fileName);
    for (u16 i = 0; i < files.Count(); i++)
    {
        FileEntry* file = FileAt(i);
        if (NameIs(file->GetName(), fileName, length))
            return file;
    }
    return nullptr;
}

Directory* Directory::FindFolder(const char* path, bool recursive)
{
    if (!path)
        return nullptr;
    path = SkipSlashes(path);
    if (*path == '\0')
        return this;
    const char* slash = std::strchr(path, '/');
    size_t length = slash ? static_cast<size_t>(slash - path) : std::strlen(path);
    for (u16 i = 0; i < folders.Count(); i++)
    {
        Directory* folder = FolderAt(i);
        if (NameIs(folder->name, path, length))
            return slash ? folder->FindFolder(slash + 1, false) : folder;
    }
    if (recursive)
    {
        for (u16 i = 0; i < folders.Count(); i++)
        {
            if (Directory* hit = FolderAt(i)->FindFolder(path, true))
                return hit;
        }
    }
    return nullptr;
}

FileEntry* Directory::FindFile(const char* path, bool recursive)
{
    if (!path)
        return nullptr;
    path = SkipSlashes(path);
    const char* slash = std::strchr(path, '/');
    if (!slash)
    {
        if (FileEntry* file = FileNamed(path))
            return file;
    }
    else
    {
        size_t length = static_cast<size_t>(slash - path);
        for (u16 i = 0; i < folders.Count(); i++)
        {
            Directory* folder = FolderAt(i);
            if (NameIs(folder->name, path, length))
                return folder->FindFile(slash + 1, false);
        }
    }
    if (recursive)
    {
        for (u16 i = 0; i < folders.Count(); i++)
        {
            if (FileEntry* hit = FolderAt(i)->FindFile(path, true))
                return hit;
        }
    }
    return nullptr;
}

Directory* Directory::CreateFolder(const char* path)
{
    if (!path)
        return nullptr;
    Directory* current = this;
    String component;
    for (;;)
    {
        path = SkipSlashes(path);
        if (*path == '\0')
            return current;
        const char* slash = std::strchr(path, '/');
        size_t length = slash ? static_cast<size_t>(slash - path) : std::strlen(path);
        TakeComponent(component, path, length);
        if (!component.CStr())
            return nullptr;
        Directory* next = current->FolderNamed(component.CStr());
        if (!next)
        {
            if (!fileSystem)
                return nullptr;
            next = fileSystem->NewFolder(current, component.CStr());
            if (!next)
                return nullptr;
        }
        current = next;
        path += length;
    }
}

FileEntry* Directory::CreateFile(const char* path, u32 size)
{
    if (!path)
        return nullptr;
    Directory* folder = this;
    const char* fileName = std::strrchr(path, '/');
    if (fileName)
    {
        String folderPath;
        size_t length = static_cast<size_t>(fileName - path);
        if (length > 0)
        {
            TakeComponent(folderPath, path, length);
            if (!folderPath.CStr())
                return nullptr;
        }
        folder = CreateFolder(folderPath.CStr() ? folderPath.CStr() : "");
        if (!folder)
            return nullptr;
        fileName++;
    }
    else
    {
        fileName = path;
    }
    if (*fileName == '\0')
        return nullptr;
    if (FileEntry* existing = folder->FileNamed(fileName))
        return existing;
    return fileSystem ? fileSystem->NewFile(folder, fileName, size) : nullptr;
}

void Directory::FindFiles(const char* pattern, FileList& out, bool recursive)
{
    for (u16 i = 0; i < files.Count(); i++)
    {
        FileEntry* file = FileAt(i);
        if (Matches(TextOf(file->GetName()), pattern))
            out.Append(file);
    }
    if (recursive)
    {
        for (u16 i = 0; i < folders.Count(); i++)
            FolderAt(i)->FindFiles(pattern, out, true);
    }
}

void Directory::Sort(bool recursive)
{
    // Archives are mostly written in order already: a list found in order is left as it is.
    auto folderBefore = [](const void* a, const void* b)
    {
        return std::strcmp(TextOf(static_cast<const Directory*>(a)->name),
                           TextOf(static_cast<const Directory*>(b)->name)) < 0;
    };
    auto fileBefore = [](const void* a, const void* b)
    {
        return std::strcmp(TextOf(static_cast<const FileEntry*>(a)->GetName()),
                           TextOf(static_cast<const FileEntry*>(b)->GetName())) < 0;
    };
    void** folderItems = folders.Items();
    if (!std::is_sorted(folderItems, folderItems + folders.Count(), folderBefore))
        std::sort(folderItems, folderItems + folders.Count(), folderBefore);
    void** fileItems = files.Items();
    if (!std::is_sorted(fileItems, fileItems + files.Count(), fileBefore))
        std::sort(fileItems, fileItems + files.Count(), fileBefore);
    if (recursive)
    {
        for (u16 i = 0; i < folders.Count(); i++)
            FolderAt(i)->Sort(true);
    }
}

bool Directory::DeleteContents()
{
    // A successful Delete takes the item out of the list, so the index stays on the next one.
    bool all = true;
    u16 i = 0;
    while (i < folders.Count())
    {
        if (FolderAt(i)->Delete())
            continue;
        all = false;
        i++;
    }
    i = 0;
    while (i < files.Count())
    {
        if (FileAt(i)->Delete())
            continue;
        all = false;
        i++;
    }
    return all;
}

bool Directory::Rename(const char* newName)
{
    if (!parent || !fileSystem || !newName || *newName == '\0' || std::strchr(newName, '/'))
        return false;
    String oldPath;
    GetPath(oldPath);
    return fileSystem->RenameEntry(name, oldPath.CStr(), *parent, newName, true);
}

bool Directory::Delete()
{
    // The root belongs to its file system, which deletes it.
    if (!parent || !fileSystem)
        return false;
    bool contents = DeleteContents();
    String path;
    GetPath(path);
    if (!path.CStr() || !fileSystem->RemoveFolder(path.CStr()))
        return false;
    delete this;
    return contents;
}

bool Directory::Matches(const char* name, const char* pattern)
{
    if (!pattern)
        return true;
    if (!name)
        name = "";
    while (*name && *pattern)
    {
        if (*pattern == '?')
        {
            name++;
            pattern++;
        }
        else if (*pattern == '*')
        {
            if (pattern[1] == '\0')
            {
                name += std::strlen(name);
                pattern++;
            }
            else
            {
                const char* found = std::strchr(name, pattern[1]);
                if (!found)
                    return false;
                name = found + 1;
                pattern += 2;
            }
        }
        else
        {
            if (*pattern != *name)
                return false;
            name++;
            pattern++;
        }
    }
    return *name == '\0' && *pattern == '\0';
}
